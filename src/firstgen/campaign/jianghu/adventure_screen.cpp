/*
 * Turns a button number into a page change, a chapter choice or a stage attempt, and keeps the
 * texts in step with that state. The chapter table and the control lists are built once in
 * created(), and enabled() redraws from them. An attempt passes its checks, takes stamina and
 * opens the victory panel; closing that panel records the result. Progress is one flat list of
 * results, in which a stage's number is its index.
 */
#include "firstgen/campaign/jianghu/adventure_screen.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "engine/log.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"

namespace {

// A chapter's ten stages: experience and silver, with "扁担帮2"'s silver where it differs.
struct 关卡行 {
  const char* name;
  int 经验, 银两, 扁担帮2银两;
};
// A row's position is the stage's place in its chapter, and all chapters share these ten rows.
constexpr std::array<关卡行, 10> 关卡表{{
    // name    经验 银两 扁担帮2
    {"关卡一", 9, 50, 60},
    {"关卡二", 10, 45, 55},
    {"关卡三", 9, 50, 60},
    {"关卡四", 10, 45, 45},
    {"关卡五", 9, 50, 50},
    {"关卡六", 10, 50, 50},
    {"关卡七", 9, 50, 50},
    {"关卡八", 10, 45, 45},
    {"关卡九", 9, 50, 50},
    {"关卡十", 10, 50, 50},
}};
constexpr int 大关数 = 18;

// Collects numbered controls so that a control's index is its suffix: "T结果" with n = 10 gives T结果0
// to T结果9.
template <class T>
std::vector<T> 各个(const engine::Node& root, const char* 前缀, int n) {
  std::vector<T> controls;
  for (int i = 0; i < n; ++i) controls.push_back(T(root.descendant(fmt::format("{}{}", 前缀, i))));
  return controls;
}

void 提示(const std::string& text) { UIManager::instance->弹窗提示(text); }

}  // namespace

void 战斗管理器C::created() {
  instance = this;
  const auto root = node();
  // The images are numbered from 1 and the array from 0, which is why 弹出胜利面板 subtracts 1 from the
  // result.
  for (int i = 0; i < 3; ++i) 胜利结果图.at(i) = root.descendant(fmt::format("胜利结果图{}", i + 1));
  T回合数 = root.descendant("T回合数").text();
  T经验获得 = root.descendant("T经验获得").text();
  T银两获得 = root.descendant("T银两获得").text();
  for (const auto& slot : root.descendant("弟子经验获得列表").children()) 弟子经验获得列表.push_back(slot.text());
  for (const auto& mark : root.descendant("弟子升级图列表").children()) 弟子升级图列表.push_back(mark);
  战斗结果页面 = root;
}

// Clears the shared handle only while it still points here, so that the end of an older panel does
// not unset a newer one.
void 战斗管理器C::destroyed() {
  if (instance && &*instance == this) instance = nullptr;
}

void 战斗管理器C::弹出胜利面板(int 战斗回合数, int 胜利结果, int 威望, int 银两, int 弟子经验) {
  // All three images are hidden first, or the image of an earlier result would stay beside the new
  // one.
  for (const auto& image : 胜利结果图) image.hide();
  胜利结果图.at(胜利结果 - 1).show();
  T回合数.set(战斗回合数);
  T经验获得.set(威望);
  T银两获得.set(银两);
  for (const auto& slot : 弟子经验获得列表) slot.set(弟子经验);
  战斗结果页面.show();
  for (const auto& mark : 弟子升级图列表) mark.hide();
}

void 闯江湖C::created() {
  const auto root = node();
  T大关名字 = 各个<engine::Text>(root, "T大关名字", 每页大关数);
  大关选图 = 各个<engine::Button>(root, "大关选图", 每页大关数);
  T小关名字 = 各个<engine::Text>(root, "T小关名字", 每大关小关数);
  T小关经验 = 各个<engine::Text>(root, "T小关经验", 每大关小关数);
  T小关银两 = 各个<engine::Text>(root, "T小关银两", 每大关小关数);
  T结果 = 各个<engine::Text>(root, "T结果", 每大关小关数);
  operation("点击按钮", [this](int id) { 点击按钮(id); });
  operation("关闭胜利面板", [this] { 关闭胜利面板(); });
  operation("关闭界面", [this] { node().hide(); });

  // Must come before the page count below, which is taken from the length of the chapter list.
  配置关卡信息();
  得星转结果 = {{1, "惨胜"}, {2, "小胜"}, {3, "完爆"}};
  // The last page's index, counted from 0: 18 / 6 - 1 = 2. It replaces the default of 20.
  江湖最大页数 = engine::count(大关卡list) / 每页大关数 - 1;
}

void 闯江湖C::enabled() {
  初始化页面();
  初始化小关卡页面();
  初始化得星页面();
}

// Appends to 大关卡list and so expects it empty. Chapter 0 has a name of its own; c = 1 becomes
// "扁担帮2", the one chapter that takes the last silver column, so its first stage gives 60 instead
// of 50.
void 闯江湖C::配置关卡信息() {
  for (int c = 0; c < 大关数; ++c) {
    大关卡配置 chapter{.name = c == 0 ? "丐帮除奸" : fmt::format("扁担帮{}", c + 1)};
    for (const auto& row : 关卡表)
      chapter.小关卡list.push_back(
          {.name = row.name, .胜利经验 = row.经验, .胜利银两 = c == 1 ? row.扁担帮2银两 : row.银两});
    大关卡list.push_back(std::move(chapter));
  }
}

void 闯江湖C::点击按钮(int 功能ID) {
  if (功能ID >= 0 && 功能ID < 每页大关数) 点击顶部关卡导航按钮(功能ID);
  else if (功能ID == 11) 向前翻页();
  else if (功能ID == 12) 向后翻页();
  else if (功能ID >= 20 && 功能ID < 20 + 每大关小关数) 闯小关卡(功能ID);
}

// The button counts within the page, the chapter over all pages: button 3 on page 2 is chapter 6 ×
// 2 + 3 = 15. The mark, the stages and the results all hang on the chapter, so all three are
// redrawn.
void 闯江湖C::点击顶部关卡导航按钮(int index) {
  当前选择大关 = index;
  当前大关 = 每页大关数 * 当前翻页数 + index;
  标出选中大关();
  初始化小关卡页面();
  初始化得星页面();
}

// Paging shows other names; the chapter chosen stays, and its button is marked only on its own page.
void 闯江湖C::标出选中大关() const {
  for (int i = 0; i < 每页大关数; ++i) 大关选图.at(i).setLook("selected", 每页大关数 * 当前翻页数 + i == 当前大关);
}

void 闯江湖C::向前翻页() {
  if (当前翻页数 <= 0) {
    当前翻页数 = 0;
    return;
  }
  --当前翻页数;
  初始化页面();
}

void 闯江湖C::向后翻页() {
  if (当前翻页数 >= 江湖最大页数) {
    当前翻页数 = 江湖最大页数;
    return;
  }
  ++当前翻页数;
  初始化页面();
}

void 闯江湖C::初始化页面() {
  const int first = 每页大关数 * 当前翻页数;
  engine::log("{}", 大关卡list.size());
  engine::log("起始数字 {}", first);
  // Moves on only when a name is written, so names fill the controls from the first one.
  auto next = T大关名字.begin();
  for (int c = first; c < first + 每页大关数; ++c) {
    if (c >= engine::count(大关卡list)) {
      engine::log("continue");
      continue;
    }
    engine::log("{}", 大关卡list.at(c).name);
    (next++)->set(大关卡list.at(c).name);
  }
  标出选中大关();
}

void 闯江湖C::初始化小关卡页面() {
  node().descendant("T当前大关").text().set(大关卡list.at(当前大关).name);
  const auto& stages = 大关卡list.at(当前大关).小关卡list;
  for (int j = 0; j < 每大关小关数; ++j) {
    const auto& stage = stages.at(j);
    T小关名字.at(j).set(stage.name);
    T小关经验.at(j).set(fmt::format("经验:{}", stage.胜利经验));
    T小关银两.at(j).set(fmt::format("银两:{}", stage.胜利银两));
  }
}

// A stage without a result shows none, so that another chapter's words never linger.
void 闯江湖C::初始化得星页面() {
  // Chapter 2 starts at result 20, so its stage with j = 3 reads result 23.
  const int first = 当前大关 * 每大关小关数;
  for (int j = 0; j < 每大关小关数; ++j) {
    const int n = first + j;
    // The star count must be a key of 得星转结果, 1 to 3, since at() throws for any other.
    T结果.at(j).set(n < engine::count(小关卡存档list) ? 得星转结果.at(小关卡存档list.at(n).通关星数) : "");
  }
}

// Results are appended in stage order, so their count tells how far the player got: stage 10, the
// first of the second chapter, opens once ten results exist.
bool 闯江湖C::判断该关卡是否可以挑战(int 小关卡ID) const {
  return 小关卡ID == 0 || engine::count(小关卡存档list) >= 小关卡ID;
}

void 闯江湖C::闯小关卡(int 功能ID) {
  // The stage buttons start at 20, a multiple of ten, so the last digit is the stage: 23 gives 3.
  const int k = 功能ID % 10;
  const int 关卡ID = 当前大关 * 每大关小关数 + k;
  if (!判断该关卡是否可以挑战(关卡ID)) return 提示("还是先通过之前的关卡吧");
  if (资源管理器::体力 <= 0) return 提示("体力不够了啊");
  if (!阵容Model::instance->is阵容是否有弟子()) return 提示("训练师,请先安排出战阵容啊");
  // Taken after all three refusals, so a refused attempt costs nothing.
  资源管理器::use体力(1);
  const auto& stage = 大关卡list.at(当前大关).小关卡list.at(k);
  当前挑战关卡 = 关卡ID;
  // The result panel, and the component on it, wait to be built until the first fight.
  if (!战斗管理器C::instance) node().descendant("战斗结果页面");
  战斗管理器C::instance->开启战斗_江湖(20, stage.胜利银两, stage.胜利经验);
}

// The panel always shows a win of three stars, and that is what closing it records.
void 闯江湖C::关闭胜利面板() {
  if (战斗管理器C::instance) 战斗管理器C::instance->关闭胜利面板();
  if (当前挑战关卡 < 0) return;
  // The pending stage is reset to −1 before the win is handled, so closing the panel again records
  // nothing more.
  副本获胜(std::exchange(当前挑战关卡, -1), 3);
}

void 闯江湖C::副本获胜(int id副本, int 胜利得星) {
  掉落管理器::instance->闯江湖额外掉落(id副本);
  存档数据更新(id副本, 胜利得星);
  初始化得星页面();
}

// A replayed stage overwrites its result, a new one is appended. The append lands at the right
// index because 判断该关卡是否可以挑战 lets through no stage beyond the count: with three results, stage 3
// becomes index 3.
void 闯江湖C::存档数据更新(int id副本, int 胜利得星) {
  if (engine::count(小关卡存档list) > id副本) 小关卡存档list.at(id副本) = {胜利得星};
  else 小关卡存档list.push_back({胜利得星});
}
