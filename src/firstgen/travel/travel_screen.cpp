/*
 * Sells three lengths of travel and shows what the travellers bring back. A travel is charged and
 * drawn in one step by the manager; the screen then shows the draw, merges it into the totals and
 * refreshes the balance. Confirming the panel hides it and clears the draw.
 */
#include "firstgen/travel/travel_screen.h"

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/travel/travel.h"
#include "shell/player/resources.h"

void 下山UIBase::初始化() { 刷新元宝(); }

void 下山UIBase::刷新元宝() { text("TEXT_下山元宝").set(fmt::format("元宝:{}", 资源管理器::元宝)); }

void 下山UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  // One unit is ten days: the three buttons buy 1, 10 or 100 units, which at the default price
  // cost 500, 5000 or 50000 元宝 and give each traveller 1, 10 or 100 experience.
  if (name == "BTN_游历十日") 游历(1);
  else if (name == "BTN_游历百日") 游历(10);
  else if (name == "BTN_游历千日") 游历(100);
  else if (name == "BTN_前往弟子共修") {
    // The disciples' screen is opened before the notification goes out, and this one closes last.
    UIManager::instance->OpenUI("弟子UI");
    notify("打开当前列表", std::string("7"));
    CloseUI();
  } else if (name == "BTN_确定获得阅历") {
    关闭获得游历页面();
    下山Model::清除获取游历弟子数据();
  }
  UIBase::点击按钮(btn);
}

// A pool too small to draw from charges nothing either.
void 下山UIBase::游历(int 单位) {
  if (!下山管理器::游历人数足够()) return UI提示C::instance->UI通用提示(2s, "可同行游历的灵兽不足十只");
  if (!下山管理器::instance->是否可使用银两下山游历(单位)) return UI提示C::instance->UI通用提示(2s, "掌门您的元宝不足");
  打开获得游历页面();
  下山管理器::instance->添加到已有阅历列表();
  刷新元宝();
}

void 下山UIBase::打开获得游历页面() {
  // The page waits to be built until it is first shown.
  const auto 页面 = panel("IMG_获得游历页面");
  页面.show();
  if (!阅历trans) 阅历trans = 页面.descendant("阅历trans");
  const auto& 游历弟子 = 下山Model::get获取游历弟子List();
  // Traveller k fills slot k, so the panel needs a slot for each of the ten.
  for (int k = 0; k < engine::count(游历弟子); ++k) {
    const auto& 弟子 = 游历弟子.at(k);
    const auto slot = 阅历trans.child(k);
    slot.child(0).image().set(弟子.sprite弟子头像);
    slot.child(1).text().set(fmt::format("{}阅历╳{}", 弟子Model::get弟子Data(弟子.id)->名字, 弟子.num阅历数量));
  }
}

void 下山UIBase::关闭获得游历页面() { panel("IMG_获得游历页面").hide(); }
