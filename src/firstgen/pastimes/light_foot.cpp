/*
 * Runs the light-foot trainings and their screen. The model holds the table's five trainings and a
 * drawn list of indices into them; a training goes from not started to running, finished and
 * claimed, and those steps are all taken in 根据id进行数据更新. The screen turns presses into calls on the
 * model, after which 刷新显示 brings the list, texts and button colours up to date. Its frame counts
 * down the running trainings about once a second and finishes those whose end time has passed. The
 * model must have set its instance before the screen uses it.
 */
#include "firstgen/pastimes/light_foot.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/util/notifications.h"
#include "core/util/random_tools.h"
#include "core/util/time_tools.h"
#include "engine/calendar.h"
#include "engine/log.h"
#include "engine/time.h"

namespace {

struct 修炼行 {
  int id;
  const char* name;
  int 品质;
  int 数量;
  int 时间;
};

constexpr int 产出道具 = 1001;

constexpr std::array<修炼行, 5> 修炼表{{
    {1000, "行侠", 1, 5, 5},
    {1001, "行侠", 2, 10, 15},
    {1002, "行侠", 3, 15, 10},
    {1003, "帮助", 1, 5, 20},
    {1004, "帮助", 2, 10, 30},
}};

// Indexed by the value of 修炼轻功状态, so the order must follow that enum.
constexpr std::array 状态名{"开始修炼", "正在修炼", "修炼完成", "已领取"};

constexpr engine::Color 可用色{0, 1, 0, 1};
constexpr engine::Color 不可用色{0.5F, 0.5F, 0.5F, 1};

std::int64_t 现在() { return 时间管理脚本::获取时间戳(engine::calendar::now()); }

}  // namespace

void qing轻功Model::created() {
  instance = this;
  for (const auto& path : node().setting<std::vector<std::string>>("all所有轻功修炼sprite"))
    all所有轻功修炼sprite.push_back({path});
  // The list must be filled before the draw, which takes its range of indices from the list's
  // size.
  初始化所有修炼数据();
  随机取出三个修炼();
}

// An id that is not in the table gives back the defaults, with id修炼 at -1. The final output is
// quality times amount: 1002 gives 3 * 15 = 45.
修炼轻功data qing轻功Model::get修炼轻功data(int id) {
  修炼轻功data data;
  for (const auto& row : 修炼表) {
    if (row.id != id) continue;
    data.id修炼 = row.id;
    data.name修炼 = row.name;
    data.修炼品质 = row.品质;
    data.产出id = 产出道具;
    data.产出数量 = row.数量;
    data.最终产出数量 = row.品质 * row.数量;
    data.产出时间 = row.时间;
  }
  return data;
}

void qing轻功Model::初始化所有修炼数据() {
  all所有轻功修炼List.clear();
  当前轻功修炼List.clear();
  for (const auto& row : 修炼表) all所有轻功修炼List.push_back(get修炼轻功data(row.id));
}

void qing轻功Model::随机取出三个修炼() {
  std::vector<int> all(all所有轻功修炼List.size());
  for (std::size_t k = 0; k < all.size(); ++k) all.at(k) = static_cast<int>(k);
  // What is kept are positions in all所有轻功修炼List, not ids, so refilling that list in another order
  // would change which trainings are meant.
  当前轻功修炼List = Tool处理Dic工具::GetRandomChilds(all, 3);
}

bool qing轻功Model::use熟炼度(int num) {
  if (熟炼度 < num) return false;
  熟炼度 -= num;
  return true;
}

修炼轻功data& qing轻功Model::根据索引返回data(int index) { return all所有轻功修炼List.at(当前轻功修炼List.at(index)); }

bool qing轻功Model::返回是否开始计时(int index) const {
  return all所有轻功修炼List.at(当前轻功修炼List.at(index)).状态 == 修炼轻功状态::正在修炼;
}

bool qing轻功Model::返回是否全部状态(修炼轻功状态 状态) const {
  return std::ranges::all_of(当前轻功修炼List, [&](int k) { return all所有轻功修炼List.at(k).状态 == 状态; });
}

int qing轻功Model::返回可以满令的次数() const {
  return static_cast<int>(std::ranges::count_if(
      当前轻功修炼List, [&](int k) { return all所有轻功修炼List.at(k).状态 == 修炼轻功状态::开始修炼; }));
}

// Works from 产出数量 rather than the earlier final output, so a second call does not multiply again:
// 1000 goes from 1 * 5 = 5 to 5 * 5 = 25 and stays there.
void qing轻功Model::全部满令() {
  for (const int k : 当前轻功修炼List) {
    auto& data = all所有轻功修炼List.at(k);
    if (data.状态 != 修炼轻功状态::开始修炼) continue;
    data.修炼品质 = 满令品质;
    data.最终产出数量 = data.产出数量 * 满令品质;
  }
}

// The seconds left come from the end stamp, not from counting frames, so a slow frame loses
// nothing. Started at 1000 for 5 seconds, a training ends at 1005; at 1003 it shows 2, and from
// 1005 on the answer is true.
bool qing轻功Model::更新修炼产出时间_并返回是否停止计时(int index) {
  auto& data = 根据索引返回data(index);
  const auto now = 现在();
  if (now >= data.结束修炼时间戳) return true;
  data.产出时间 = static_cast<int>(data.结束修炼时间戳 - now);
  return data.产出时间 < 1;
}

// One call moves the training at most one step. A running one stays as it is until its end stamp
// is reached, a claimed one never changes again, and proficiency is paid only on the step from
// finished to claimed, so it is paid once.
void qing轻功Model::根据id进行数据更新(int id) {
  for (const int k : 当前轻功修炼List) {
    auto& data = all所有轻功修炼List.at(k);
    if (data.id修炼 != id) continue;
    const auto now = 现在();
    switch (data.状态) {
      case 修炼轻功状态::修炼完成:
        熟炼度 += data.最终产出数量;
        data.状态 = 修炼轻功状态::已领取;
        break;
      case 修炼轻功状态::正在修炼:
        if (now >= data.结束修炼时间戳) data.状态 = 修炼轻功状态::修炼完成;
        break;
      case 修炼轻功状态::开始修炼:
        data.状态 = 修炼轻功状态::正在修炼;
        data.开始修炼时间戳 = now;
        // 产出时间 still holds the full length here; once the training runs, it is overwritten with
        // the seconds left.
        data.结束修炼时间戳 = now + data.产出时间;
        break;
      case 修炼轻功状态::已领取: break;
    }
    return;
  }
}

std::vector<ScrollData> qing轻功Model::获取转换后的List() const {
  std::vector<ScrollData> rows;
  for (std::size_t i = 0; i < 当前轻功修炼List.size(); ++i) {
    const auto& data = all所有轻功修炼List.at(当前轻功修炼List.at(i));
    // A running training shows its countdown in place of its state name.
    const auto 状态 = data.状态 == 修炼轻功状态::正在修炼
                          ? 时间管理脚本::ToTimeFormat(static_cast<float>(data.产出时间))
                          : std::string(状态名.at(static_cast<int>(data.状态)));
    rows.push_back(
        {data.id修炼,
         {data.name修炼, fmt::format("品质:{}", data.修炼品质), fmt::format("产出熟炼度:{}", data.最终产出数量), 状态},
         {i < all所有轻功修炼sprite.size() ? all所有轻功修炼sprite.at(i) : engine::Picture{}}});
  }
  return rows;
}

// The screen.

// The training dialog waits to be built until the player first goes to it; it is then drawn as it would have been.
void 轻功UIBase::created() {
  UIBase::created();
  node().whenPartsBuilt([this](const engine::Node& part) {
    if (part.name() == "轻功obj") 接上轻功obj(part);
  });
}

void 轻功UIBase::接上轻功obj(const engine::Node& part) {
  轻功obj = part;
  // Makes up for a refresh that 刷新显示 could only note down because the list did not exist yet.
  if (列表待刷新) list("VSCR_轻功列表").Init();
  列表待刷新 = false;
  刷新按钮与熟炼度();
}

void 轻功UIBase::初始化() {
  observe(*this, "点击修炼领取", [this](int id) { 点击修炼领取(id); });
  刷新按钮与熟炼度();
}

void 轻功UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_前往修炼") {
    // Building the part has to reach 接上轻功obj through the callback set in created, since that is
    // what fills 轻功obj for the show below.
    if (!轻功obj) 部分("轻功obj");
    轻功obj.show();
  } else if (name == "BTN_返回") {
    if (轻功obj) 轻功obj.hide();
  } else if (name == "BTN_全部领取") 全部领取();
  else if (name == "BTN_一建满令") 一建满令();
  else if (name == "BTN_一键派遣") 一键派遣();
  UIBase::点击按钮(btn);
}

void 轻功UIBase::点击修炼领取(int id) {
  engine::warn("info.data == {}", id);
  qing轻功Model::instance->根据id进行数据更新(id);
  刷新显示();
}

void 轻功UIBase::全部领取() {
  auto& model = *qing轻功Model::instance;
  // all_of is true for an empty draw, hence the separate check of the count. One training already
  // claimed or still running is enough to refuse the whole claim.
  if (model.当前数() == 0 || !model.返回是否全部状态(修炼轻功状态::修炼完成)) return;
  for (int i = 0; i < model.当前数(); ++i) model.根据id进行数据更新(model.根据索引返回data(i).id修炼);
  刷新显示();
}

void 轻功UIBase::一建满令() {
  auto& model = *qing轻功Model::instance;
  if (model.返回可以满令的次数() == 0) return;
  model.全部满令();
  是否已满令 = true;
  刷新显示();
}

void 轻功UIBase::一键派遣() {
  auto& model = *qing轻功Model::instance;
  for (int i = 0; i < model.当前数(); ++i) model.根据id进行数据更新(model.根据索引返回data(i).id修炼);
  刷新显示();
}

void 轻功UIBase::刷新显示() {
  if (轻功obj) list("VSCR_轻功列表").Init();
  else 列表待刷新 = true;
  刷新按钮与熟炼度();
}

void 轻功UIBase::刷新按钮与熟炼度() {
  const auto& model = *qing轻功Model::instance;
  const auto 熟炼度 = fmt::format("当前拥有熟炼度:{}", model.get熟炼度());
  text("TEXT_首页熟炼度").set(熟炼度);
  // The buttons and the second text belong to the dialog, so they are left alone until it is
  // built.
  if (!轻功obj) return;
  button("BTN_一建满令").image().setTint(model.返回可以满令的次数() > 0 && !是否已满令 ? 可用色 : 不可用色);
  text("TEXT_轻功obj熟炼度").set(熟炼度);
  button("BTN_全部领取").image().setTint(model.返回是否全部状态(修炼轻功状态::修炼完成) ? 可用色 : 不可用色);
  button("BTN_一键派遣").image().setTint(model.返回是否全部状态(修炼轻功状态::开始修炼) ? 可用色 : 不可用色);
}

void 轻功UIBase::frame() {
  engine::log("修炼0计时();");
  for (int k = 0; k < 3; ++k) 修炼计时(k);
}

// Waits until this slot's timer has run down, then updates the seconds left and sets the timer to
// 1 again. When the time is up, the update by id turns the training to finished, and 返回是否开始计时
// stops the slot from then on.
void 轻功UIBase::修炼计时(int k) {
  auto& model = *qing轻功Model::instance;
  if (k >= model.当前数() || !model.返回是否开始计时(k)) return;
  if (timer.at(k) > 0) {
    timer.at(k) -= static_cast<float>(engine::time::delta().count());
    return;
  }
  if (model.更新修炼产出时间_并返回是否停止计时(k)) model.根据id进行数据更新(model.根据索引返回data(k).id修炼);
  刷新显示();
  timer.at(k) = 1;
}
