/*
 * Drives the bone page and the pill page of one disciple, and builds the pill rows for an older
 * list. Both pages receive the disciple's id as text. Each refresh looks the record up again, and
 * an action is handed to 弟子管理器 before the page is redrawn from the record.
 */
#include "firstgen/disciples/bone_screen.h"

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "core/util/notifications.h"
#include "data/firstgen/items.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "firstgen/disciples/old_rules.h"

namespace {

// Attack, defence, hit points and inner force: the text of row k is child k → child 0 → child 1.
void 填写(const engine::Node& grid, const std::array<std::string, 4>& 文字) {
  for (int k = 0; k < 4; ++k) grid.child(k).child(0).child(1).text().set(文字.at(k));
}

engine::Picture 头像(const 弟子Data& d) { return d.List弟子icon.empty() ? engine::Picture{} : d.List弟子icon.front(); }

}  // namespace

void 根骨UIBase::created() {
  UIBase::created();
  根骨当前属性Grid = node().descendant("根骨当前属性Grid");
  根骨下级属性Grid = node().descendant("根骨下级属性Grid");
  弟子根骨属性Grid = node().descendant("弟子根骨属性Grid");
}

void 根骨UIBase::初始化(const std::string& info) {
  // Text that is not a number becomes id 0.
  当前弟子id = engine::tryParseInt(info).value_or(0);
  刷新当前弟子根骨页面();
}

void 根骨UIBase::点击按钮(engine::Button btn) {
  using namespace std::chrono_literals;
  const auto name = btn.name();
  if (name == "BTN_修炼根骨") UI提示C::instance->UI通用提示(2s, "根骨石不足");
  else if (name == "BTN_一键修炼根骨") {
    弟子管理器::一键修炼根骨(当前弟子id, 0);
    刷新当前弟子根骨页面();
  }
  UIBase::点击按钮(btn);
}

void 根骨UIBase::刷新当前弟子根骨页面() {
  // Fetched before anything is drawn, because the three attribute methods called at the end read
  // data and do no lookup of their own.
  data = 弟子Model::getId获取当前已有弟子(当前弟子id);
  const auto& d = *data;
  text("TEXT_根骨弟子名字").set(d.名字);
  text("TEXT_根骨弟子等级").set(d.等级);
  text("TEXT_弟子根骨等级").set(d.根骨等级);
  text("TEXT_弟子根骨当前消耗").set(d.根骨等级 * 2);
  // The need grows with the level: at 100 per level, level 3 needs 300, and 150 gained fills half
  // the bar.
  const int 所需 = d.根骨等级 * d.each_根骨经验;
  text("TEXT_弟子根骨经验").set(fmt::format("{}/{}", d.now_根骨经验, 所需));
  // The test avoids dividing by zero, and the casts keep the fraction that integer division would
  // drop.
  image("IMG_弟子经验条").setFill(所需 > 0 ? static_cast<float>(d.now_根骨经验) / static_cast<float>(所需) : 0);
  刷新当前属性();
  刷新下级属性();
  刷新弟子根骨属性();
}

void 根骨UIBase::刷新当前属性() {
  const auto& d = *data;
  // The bonus counts from level 1, which shows +0. At level 3 with 5 attack per level this grid
  // shows +10 and the next level's grid +15.
  const int n = d.根骨等级 - 1;
  填写(根骨当前属性Grid, {fmt::format("+{}", d.each_根骨攻 * n), fmt::format("+{}", d.each_根骨防 * n),
                          fmt::format("+{}", d.each_根骨血 * n), fmt::format("+{}", d.each_根骨内 * n)});
}

void 根骨UIBase::刷新下级属性() {
  const auto& d = *data;
  const int n = d.根骨等级;
  填写(根骨下级属性Grid, {fmt::format("+{}", d.each_根骨攻 * n), fmt::format("+{}", d.each_根骨防 * n),
                          fmt::format("+{}", d.each_根骨血 * n), fmt::format("+{}", d.each_根骨内 * n)});
}

void 根骨UIBase::刷新弟子根骨属性() {
  const auto& d = *data;
  // The left figure is the stored value and the right one is worked out here: level 3 with 5
  // attack per level gives 5 × 30 = 150.
  const int n = d.根骨等级 * 10;
  填写(弟子根骨属性Grid,
       {fmt::format("{} → {}", d.根骨atk, d.each_根骨攻 * n), fmt::format("{} → {}", d.根骨def, d.each_根骨防 * n),
        fmt::format("{} → {}", d.根骨hp, d.each_根骨血 * n), fmt::format("{} → {}", d.根骨neili, d.each_根骨内 * n)});
}

void 丹药UIBase::created() {
  UIBase::created();
  二级属性Gird = node().descendant("二级属性Gird");
}

void 丹药UIBase::初始化(const std::string& info) {
  // The notification carries a number while the method takes text, hence the conversion.
  observe(*this, "服用丹药方法", [this](int id) { 服用丹药方法(std::to_string(id)); });
  当前弟子id = info;
  刷新弟子丹药信息();
}

// A disciple without a portrait shows none.
void 丹药UIBase::刷新弟子丹药信息() {
  // The rows go into the static scrolls that 转化丹药list hands out, so they are replaced before the
  // list is set up again.
  scrolls = 弟子Model::转化修炼丹药list(当前弟子id);
  list("VSCR_丹药列表").Init();
  const auto d = 弟子Model::getId获取当前已有弟子(当前弟子id);
  image("IMG_丹药弟子头像").set(头像(*d));
  text("TEXT_丹药血属性").set(fmt::format("血：{}", d->丹药hp));
  text("TEXT_丹药功属性").set(fmt::format("功：{}", d->丹药atk));
  text("TEXT_丹药防属性").set(fmt::format("防：{}", d->丹药def));
  text("TEXT_丹药内力属性").set(fmt::format("内：{}", d->丹药neili));
  // The order has to match the grid's six cells, since value i goes into child i.
  const std::array 二级{d->丹药暴击, d->丹药躲闪, d->丹药格挡, d->丹药防暴, d->丹药命中, d->丹药破招};
  for (int i = 0; i < 6; ++i) 二级属性Gird.child(i).child(0).child(1).text().set(二级.at(i));
}

void 丹药UIBase::服用丹药方法(const std::string& 丹药id) {
  engine::log("data.data.ToString(服用丹药){}", 丹药id);
  const auto 弟子 = engine::tryParseInt(当前弟子id);
  const auto 丹药 = engine::tryParseInt(丹药id);
  // If either id is not a number, nothing is taken and the page stays as it is.
  if (!弟子 || !丹药) return;
  弟子管理器::服用丹药方法(*弟子, *丹药);
  刷新弟子丹药信息();
}

std::vector<ScrollData> 丹药Model::转化丹药List() const {
  engine::log("丹药id.Count == {}", 丹药id.size());
  std::vector<ScrollData> rows;
  for (const int id : 丹药id) {
    const auto item = 物品Config::get旧版道具Data(id);
    // An item without an introduction still gets an empty third field, which keeps the description
    // in fourth place.
    rows.push_back({.id = id,
                    .字段 = {item.名字, 弟子Model::根据丹药id返回服用列表显示(id当前弟子, id),
                             item.列表介绍.empty() ? "" : item.列表介绍.front(), item.道具描述}});
  }
  return rows;
}

void 丹药Model::服用丹药(int id弟子, int id丹药) const { 弟子Model::服用记录丹药(id弟子, id丹药); }
