/*
 * Draws the player's name, level, currencies and recovery countdowns from 资源管理器 and keeps them
 * current. 刷新玩家信息 is the full repaint, run at the start, on showing the screen, on the 首页刷新
 * notification and after the developer keys that change stamina or energy; frame rewrites only the
 * countdowns. The 打开主页页面 notification brings a row's id, which picks the screen to open.
 */
#include "firstgen/home/home_screen.h"

#include "core/ui/older/older_lists.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "engine/time.h"
#include "engine/vec2.h"
#include "equipment/arts/art_store.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/equipment/equipment_manager.h"
#include "shell/player/resources.h"

namespace {

constexpr float 底部按钮高 = 150;

}  // namespace

void 首页C::created() {
  engine::log("{}", engine::deviceId());
  UI基类::created();
}

void 首页C::started() {
  observe(*this, "首页刷新", [this] { 首页刷新(); });
  observe(*this, "打开主页页面", [this](int id) { 打开主页页面(id); });
  刷新底部按钮长度();
  刷新玩家信息();
}

// A hidden screen hears no notification, so showing it repaints as well.
void 首页C::数据填充() { 刷新玩家信息(); }

void 首页C::首页刷新() { 刷新玩家信息(); }

// The bar's pages share the width of the screen.
void 首页C::刷新底部按钮长度() {
  const auto 底部 = panel("首页底部按钮");
  // A source that is not registered counts as an empty list.
  const int 数量 = engine::count(GameMainData::通过ID获取数据("主页按钮列表").value_or(std::vector<ScrollData>{}));
  // Without pages there is no width to share, and the division below would be by zero.
  if (数量 == 0) return;
  // The division drops the fraction, so the cells together never exceed the canvas: at a width of
  // 1080, seven pages get 154 each, 1078 in all.
  const float 宽 = static_cast<float>(static_cast<int>(engine::kCanvas.x) / 数量);
  底部.setLook("cellLength", 宽);
  底部.setSize({engine::kCanvas.x, 底部按钮高});
}

void 首页C::刷新玩家信息() {
  using namespace 资源管理器;
  text("TEXT门派名").set(engine::literal(门派名字));
  text("TEXT等级").set(get玩家等级显示());
  text("TEXT经验").set(get经验显示());
  text("TEXT体力").set(get体力显示());
  text("TEXT银两").set(get银两显示());
  text("TEXT元宝").set(get元宝显示());
  text("TEXT金叶子").set(get金叶子显示());
  text("TEXT元气").set(get元气显示());
  刷新元气倒计时();
  刷新体力倒计时();
}

void 首页C::刷新体力倒计时() {
  text("TEXT体力倒计时").set("单次体力:" + 资源管理器::返回单次体力倒计时());
  text("TEXT总体力倒计时").set("总体力:" + 资源管理器::返回体力总倒计时());
}

void 首页C::刷新元气倒计时() {
  text("TEXT元气倒计时").set("单次元气:" + 资源管理器::返回单次元气倒计时());
  text("TEXT总元气倒计时").set("总元气:" + 资源管理器::返回元气总倒计时());
}

// The stamina countdowns are written once a second, the energy ones at every frame.
void 首页C::frame() {
  // While no used stamina is recorded, the timer stands still and the last text stays.
  if (!资源管理器::time使用体力.empty()) {
    体力倒计时 += static_cast<float>(engine::time::delta().count());
    if (体力倒计时 >= 1) {
      刷新体力倒计时();
      // What exceeds the second is dropped, so writes are at least one second apart; the shown
      // value comes from 资源管理器 and does not drift with this timer.
      体力倒计时 = 0;
    }
  }
  if (!资源管理器::time使用元气.empty()) 刷新元气倒计时();
}

// The developer keys. Typing a digit into a field grants nothing.
void 首页C::keyPressed(std::string_view key) {
  if (engine::Input::typing()) return;
  if (key == "T") {
    资源管理器::use体力(1);
    // The texts do not follow the store by themselves, so a key that changes it has to repaint.
    刷新玩家信息();
  } else if (key == "G") {
    engine::warn("Time.time == {}", engine::time::game().count());
  } else if (key == "Num+1") {
    武功数据C::add武功(1001);
    武功数据C::add武功(1102);
    // One weapon, one garment and one ornament, each from row 0 of its range; the next three keys
    // give rows 1 to 3.
    for (const int id : {1020000, 1030000, 1040000}) 装备管理器::add装备(id);
  } else if (key == "Num+2") {
    for (const int id : {1020001, 1030001, 1040001}) 装备管理器::add装备(id);
    武功数据C::add武功(1101);
  } else if (key == "Num+3") {
    for (const int id : {1020002, 1030002, 1040002}) 装备管理器::add装备(id);
  } else if (key == "Num+4") {
    for (const int id : {1020003, 1030003, 1040003}) 装备管理器::add装备(id);
  } else if (key == "Num+5") {
    // Row 4 comes as fragments, in a different amount for each slot.
    装备管理器::add装备碎片(1020004, 90);
    装备管理器::add装备碎片(1030004, 60);
    装备管理器::add装备碎片(1040004, 10);
  } else if (key == "Num+6") {
    资源管理器::add元气(1);
    刷新玩家信息();
  } else if (key == "Num+7") {
    资源管理器::add体力(1);
    刷新玩家信息();
  } else if (key == "Num+8") {
    弟子Model::add测试魂魄();
  } else if (key == "Num+9") {
    资源管理器::use体力(1);
    刷新玩家信息();
  }
}

// The list's template names each row's screen, in the order of the rows' ids.
void 首页C::打开主页页面(int id) {
  const auto 页面 = panel("首页底部按钮").setting<std::vector<std::string>>("页面");
  // Ids start at 1 and the list at 0: with seven names, id 7 opens the last, and id 8 is only
  // logged.
  if (id < 1 || id > engine::count(页面)) return engine::log("没有主页页面 {}", id);
  UIManager::instance->OpenUI(页面.at(id - 1));
}
