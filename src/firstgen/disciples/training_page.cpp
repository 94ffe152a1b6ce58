/*
 * Runs a roll from proposal to settlement: 新培养当前弟子 draws which stat falls, which rises and by how
 * much, takes the pills at once and leaves the result in the page's fields. 展示培养数值 and 新接受培养方法
 * then read those fields, so a new draw replaces whatever was proposed before. By hand, the accept
 * and give-up buttons decide; in an automatic run, the routine compares each pair with the ticked
 * ones and accepts or drops it. 是否开始自动培养 blocks the other actions until the run's end panel is
 * closed or the page goes back to idle.
 */
#include "firstgen/disciples/training_page.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "engine/checked.h"
#include "engine/random.h"
#include "firstgen/disciples/old_rules.h"
#include "shell/bag/bag_store.h"

namespace {

using engine::Color;

constexpr std::array 倍数按钮{"BTN_普通培养一次", "BTN_普通培养十次"};

// The roll's four pairs of an icon and a text, by stat code 1 to 4.
constexpr std::array<std::array<const char*, 2>, 4> 数值控件{{{"IMG_HpIcon", "TEXT_HpT"},
                                                              {"IMG_AtkIcon", "TEXT_AtkT"},
                                                              {"IMG_DefIcon", "TEXT_DefT"},
                                                              {"IMG_NeilIcon", "TEXT_NeilT"}}};
constexpr std::array<std::array<const char*, 2>, 4> 自动数值控件{{{"IMG_HpIcon自动", "TEXT_HpT自动"},
                                                                  {"IMG_AtkIcon自动", "TEXT_AtkT自动"},
                                                                  {"IMG_DefIcon自动", "TEXT_DefT自动"},
                                                                  {"IMG_NeilIcon自动", "TEXT_NeilT自动"}}};

// Indexed by the numeric value of 品质, so the order must follow that enum.
constexpr std::array 品质名{"甲", "乙", "丙"};

std::string 根据属性拿到属性str(int code) {
  constexpr std::array 名{"血", "攻", "防", "内"};
  return code >= 1 && code <= 4 ? 名.at(code - 1) : "";
}

// The upper bound is left out: 抽(1, 5) gives 1 to 4, the four stat codes, and 潜力Min 1 with 潜力Max 4
// costs 1 to 3 potential.
int 抽(int from, int to) { return engine::random().range(from, to); }

int 上取整(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

// The automatic run's panels may wait to be built until they are first shown: one that is not built is hidden.
void 培养页面::隐藏(std::string_view name) const {
  if (const auto 面板 = 已建部分(name)) 面板.hide();
}

// False tells the calling page that the button is not one of the training's, so it can handle the
// name itself.
bool 培养页面::培养按钮(std::string_view name) {
  if (name == "BTN_正式培养") OnClickBTN_正式培养();
  else if (name == "BTN_培养接受") {
    // Accepting comes first because the refresh must show the new stats; clearing the arrows last
    // removes a proposal that is now settled.
    新接受培养方法();
    刷新单次培养接受方法();
    属性增减赋值空();
  } else if (name == "BTN_培养放弃") 新培养放弃方法();
  else if (name == "BTN_普通培养一次") 选择倍数(1);
  else if (name == "BTN_普通培养十次") 选择倍数(10);
  else if (name == "BTN_自动培养") OnClickBTN_自动培养();
  else if (name == "BTN_关闭自动培养") 隐藏("自动培养obj");
  else if (name == "BTN_开始培养") OnClickBTN_开始自动培养();
  else if (name == "BTN_停止培养") 停止自动培养();
  else if (name == "BTN_关闭结束自动培养obj") OnClickBTN_关闭结束自动培养obj();
  else if (name == "BTN_一次进行五次") OnClickBTN_一次进行五次();
  else if (name == "BTN_潜力为零停止") {
    潜力为零退出 = !潜力为零退出;
    刷新潜力按钮显示();
  } else if (name == "BTN_加一培养丹") {
    if (可支付(自动培养次数 + 1)) ++自动培养次数;
    刷新培养次数和消耗();
  } else if (name == "BTN_减一培养丹") {
    // The count never falls below 1, so the dialog always describes at least one batch.
    if (自动培养次数 > 1) --自动培养次数;
    刷新培养次数和消耗();
  } else if (name == "BTN_加十培养丹") {
    // When ten more are too many, the count climbs one by one to the last affordable value. With
    // 600 pills, multiplier 10 and batches of five, one batch costs 250, so a count of 1 stops at
    // 2.
    if (可支付(自动培养次数 + 10)) 自动培养次数 += 10;
    else
      while (可支付(自动培养次数 + 1)) ++自动培养次数;
    刷新培养次数和消耗();
  } else if (name == "BTN_减十培养丹") {
    // A count of 10 stays as it is and 11 becomes 1, which keeps the minimum of 1.
    if (自动培养次数 > 10) 自动培养次数 -= 10;
    刷新培养次数和消耗();
  } else if (name == "BTN_最大培养丹") {
    while (可支付(自动培养次数 + 1)) ++自动培养次数;
    刷新培养次数和消耗();
  } else {
    return false;
  }
  return true;
}

void 培养页面::提示(double 秒, std::string_view 文字) const {
  UI提示C::instance->UI通用提示(engine::Seconds(秒), 文字);
}

// Unlike 停止自动培养, this cancels a run without opening its end panel. The multiplier is left alone.
void 培养页面::回到空闲() {
  stopRoutines();
  是否开始自动培养 = false;
  隐藏("自动培养obj");
  隐藏("结束自动培养obj");
  设置正式培养字("培养");
  button("BTN_正式培养").show();
  button("BTN_自动培养").show();
  button("BTN_培养放弃").hide();
  button("BTN_培养接受").hide();
}

void 培养页面::选择倍数(int 倍数) {
  // Each roll of a run reads 培养倍数 for its cost and amounts, so changing it midway would break the
  // total shown when the run was set up.
  if (是否开始自动培养) return;
  培养倍数 = 倍数;
  高亮倍数();
  刷新培养按钮();
}

void 培养页面::高亮倍数() {
  for (const auto* name : 倍数按钮) {
    const bool 选中 = std::string_view(name) == (培养倍数 == 10 ? "BTN_普通培养十次" : "BTN_普通培养一次");
    button(name).image().setTint(选中 ? look_.选中 : Color::white);
    if (look_.标出选中) button(name).setLook("selected", 选中);
  }
}

void 培养页面::培养弟子页面刷新() {
  刷新培养按钮();
  const auto d = 弟子Model::getId获取当前已有弟子(当前弟子id);
  刷新弟子外观(*d);
  text("TEXT_弟子名字").set(d->名字);
  // An empty name leaves the grade blank without looking it up; otherwise a 品质 beyond the three
  // names would throw.
  text("TEXT_弟子品质").set("品质：" + (d->名字.empty() ? std::string{} : 品质名.at(static_cast<int>(d->品质))));
  text("TEXT_弟子潜力").set(fmt::format("潜力：{}", d->潜力值));
  // Stats are shown rounded up, while a roll works with the whole part: 12.2 reads as 13, but at
  // most 12 can be taken from it.
  text("TEXT_弟子血量").set(fmt::format("血：{}", 上取整(d->Hp总)));
  text("TEXT_弟子攻击").set(fmt::format("功：{}", 上取整(d->Atk总)));
  text("TEXT_弟子防守").set(fmt::format("防：{}", 上取整(d->Def总)));
  text("TEXT_弟子内力").set(fmt::format("内：{}", 上取整(d->NeiL总)));
}

void 培养页面::刷新培养按钮() {
  button("BTN_正式培养").image().setTint(背包config::获取培养丹数量() >= 培养倍数 * 5 ? look_.可培养 : Color::grey);
}

void 培养页面::属性增减赋值空() {
  for (const auto& [icon, words] : 数值控件) {
    image(icon).set({});
    if (look_.空箭头取背景色) image(icon).setTint(image("IMG_背景").tint());
    text(words).set("");
  }
  // The automatic run's values wait with their panel, whose template starts them so.
  for (const auto& [icon, words] : 自动数值控件) {
    if (!已有(words)) continue;
    image(icon).set({"pic/背景"});
    text(words).set("");
  }
}

// The raised stat gains the moved points plus the potential spent, the lowered one loses only the
// moved points. At multiplier 10, a draw of 3 points and 2 potential shows +50 and -30.
void 培养页面::展示培养数值() {
  if (增加属性 >= 1 && 增加属性 <= 4) {
    const auto& [icon, words] = 数值控件.at(增加属性 - 1);
    image(icon).set({"pic/绿色箭头"});
    image(icon).setTint(Color::white);
    text(words).set(fmt::format("+{}", 总平移数量 + 总潜力消耗数量));
    text(words).setColor(look_.增加);
  }
  if (减少属性 >= 1 && 减少属性 <= 4) {
    const auto& [icon, words] = 数值控件.at(减少属性 - 1);
    image(icon).set({"pic/红色箭头"});
    image(icon).setTint(Color::white);
    text(words).set(fmt::format("-{}", 总平移数量));
    text(words).setColor(look_.减少);
  }
}

void 培养页面::OnClickBTN_正式培养() {
  // During a run this same button carries the stop label, so a press ends the run instead of
  // rolling.
  if (是否开始自动培养) return 停止自动培养();
  if (背包config::获取培养丹数量() < 培养倍数 * 5) return 提示(1, "培养丹不足");
  if (!新培养当前弟子()) return;
  // No automatic run may start while a proposal waits for its answer, since its first roll would
  // overwrite the drawn fields.
  button("BTN_自动培养").hide();
  展示培养数值();
  button("BTN_正式培养").hide();
  button("BTN_培养放弃").show();
  button("BTN_培养接受").show();
  培养弟子页面刷新();
}

float 培养页面::属性值(int code) const {
  // An id that is not a number is read as disciple 0.
  return 弟子Model::根据培养num返回弟子攻防血内(engine::tryParseInt(当前弟子id).value_or(0), code);
}

// A disciple with no stat of 1 or more has nothing to lower: the roll is refused before anything is paid.
bool 培养页面::新培养当前弟子() {
  if (std::ranges::none_of(std::array{1, 2, 3, 4}, [&](int code) { return 属性值(code) >= 1; })) {
    提示(1, "该弟子已无属性可供培养");
    return false;
  }
  平移数量 = 抽(1, 5);
  减少属性 = 返回可减少属性();
  // Redrawing until the codes differ leaves the other three stats equally likely to rise.
  do 增加属性 = 抽(1, 5);
  while (增加属性 == 减少属性);
  总平移数量 = 平移数量 * 培养倍数;
  // A stat cannot give more than its whole part: a draw of 3 at multiplier 10 asks for 30, but a
  // stat of 12.7 gives 12.
  if (const float 有 = 属性值(减少属性); 有 < static_cast<float>(总平移数量)) 总平移数量 = static_cast<int>(有);
  单次潜力消耗数量 = 抽(潜力Min, 潜力Max);
  总潜力消耗数量 = 培养倍数 * 单次潜力消耗数量;
  const float 潜力 = 弟子Model::get弟子潜力值(engine::tryParseInt(当前弟子id).value_or(0));
  // Potential is capped in the same way, and a negative value counts as 0, so the cost never turns
  // into a gain.
  if (潜力 < static_cast<float>(总潜力消耗数量)) 总潜力消耗数量 = static_cast<int>(std::max(潜力, 0.f));
  // The pills go at the draw, not at acceptance, so giving a proposal up does not return them.
  背包config::消耗培养丹(培养倍数 * 5);
  return true;
}

int 培养页面::返回可减少属性() const {
  // This ends only if some stat is at least 1, which 新培养当前弟子 checks before calling. Redrawing
  // keeps the choice even among the stats that qualify.
  for (;;) {
    const int code = 抽(1, 5);
    if (属性值(code) >= 1) return code;
  }
}

// Applies the fields as last drawn, then logs the potential spent and deducts it by adding a
// negative amount. Calling it twice for one draw would apply that draw twice.
void 培养页面::新接受培养方法() {
  const auto id = engine::tryParseInt(当前弟子id);
  if (!id) return;
  弟子管理器::培养弟子方法(*id, 增加属性, 减少属性, 总平移数量, 总潜力消耗数量);
  弟子Model::记录弟子消耗记录(*id, 消耗枚举::潜力值, 总潜力消耗数量);
  弟子Model::add弟子属性(*id, 增加属性枚举::潜力值, static_cast<float>(-总潜力消耗数量));
}

void 培养页面::刷新单次培养接受方法() {
  button("BTN_正式培养").show();
  button("BTN_自动培养").show();
  button("BTN_培养放弃").hide();
  button("BTN_培养接受").hide();
  培养弟子页面刷新();
}

void 培养页面::新培养放弃方法() {
  刷新单次培养接受方法();
  属性增减赋值空();
}

// 次数 counts batches of 培养五次数量 rolls, and each roll costs five pills times the multiplier.
bool 培养页面::可支付(int 次数) const { return 背包config::获取培养丹数量() >= 培养倍数 * 培养五次数量 * 次数 * 5; }

void 培养页面::OnClickBTN_自动培养() {
  if (是否开始自动培养) return;
  if (背包config::获取培养丹数量() < 培养倍数 * 5) return 提示(2, "您的培养丹数量不足");
  刷新自动培养类型();
  弟子Model::clear培养属性数据();
  潜力为零退出 = true;
  刷新潜力按钮显示();
  是否培养5次 = true;
  // The defaults of five rolls and one batch are set before 刷新是否刷新五次, which tests them against the
  // pills. With 12 pills at multiplier 1, five rolls would need 25, so it falls back to single
  // rolls.
  培养五次数量 = 5;
  自动培养次数 = 1;
  刷新是否刷新五次();
  部分("自动培养obj").show();
  刷新培养次数和消耗();
  自动培养弟子页面刷新();
}

void 培养页面::OnClickBTN_一次进行五次() {
  是否培养5次 = !是否培养5次;
  培养五次数量 = 是否培养5次 ? 5 : 1;
  // Going back to one batch keeps the count affordable, as the old count was measured against
  // another batch size.
  自动培养次数 = 1;
  刷新是否刷新五次();
  刷新培养次数和消耗();
}

void 培养页面::刷新培养次数和消耗() {
  // Two batches of five at multiplier 10 make 10 rolls and 500 pills. This total is also what the
  // run receives when it starts.
  总培养次数 = 培养五次数量 * 自动培养次数;
  text("TEXT_自动培养次数").set(总培养次数);
  text("TEXT_所需培养丹").set(fmt::format("{}/{}", 培养倍数 * 总培养次数 * 5, 背包config::获取培养丹数量()));
}

void 培养页面::刷新是否刷新五次() {
  // Five at a time holds only if it is both chosen and affordable; otherwise the setting itself is
  // switched off, not just its highlight.
  const bool 五次 = 是否培养5次 && 背包config::获取培养丹数量() >= 培养倍数 * 培养五次数量 * 自动培养次数 * 5;
  if (!五次) {
    是否培养5次 = false;
    培养五次数量 = 1;
  } else {
    培养五次数量 = 5;
  }
  button("BTN_一次进行五次").image().setTint(五次 ? look_.选中 : Color::white);
  if (look_.标出选中) button("BTN_一次进行五次").setLook("selected", 五次);
}

void 培养页面::刷新潜力按钮显示() {
  button("BTN_潜力为零停止").image().setTint(潜力为零退出 ? look_.选中 : Color::white);
  if (look_.标出选中) button("BTN_潜力为零停止").setLook("selected", 潜力为零退出);
}

void 培养页面::刷新自动培养类型() {
  if (培养倍数 == 10 || 培养倍数 == 1)
    text("TEXT_自动培养类型")
        .set(fmt::format("您当前为 <color={}>培养{}次</color>    请选择需要培养的接受条件", look_.强调, 培养倍数));
}

void 培养页面::自动培养弟子页面刷新() {
  const auto d = 弟子Model::getId获取当前已有弟子(当前弟子id);
  text("TEXT_弟子血量自动").set(fmt::format("血：{}", 上取整(d->Hp总)));
  text("TEXT_弟子攻击自动").set(fmt::format("功：{}", 上取整(d->Atk总)));
  text("TEXT_弟子防守自动").set(fmt::format("防：{}", 上取整(d->Def总)));
  text("TEXT_弟子内力自动").set(fmt::format("内：{}", 上取整(d->NeiL总)));
}

void 培养页面::刷新是否接受显示() {
  text("TEXT_培养类型")
      .set(fmt::format("+{}-{}   <color={}>{}</color>", 根据属性拿到属性str(随机培养data.增加属性),
                       根据属性拿到属性str(随机培养data.减少属性), 是否接受 ? look_.接受 : look_.放弃,
                       是否接受 ? "接受" : "放弃"));
}

void 培养页面::刷新自动培养次数显示(int num) {
  text("TEXT_自动培养次数显示").set(fmt::format("培养次数:    <color={}>{}/{}</color>", look_.强调, num, 总培养次数));
}

void 培养页面::结束打开结束显示界面() {
  隐藏("自动培养进行obj");
  部分("结束自动培养obj").show();
  text("TEXT_自动培养结束").set(自动培养累积次数);
}

bool 培养页面::返回是否接受培养() {
  // Also stores the pair that 刷新是否接受显示 prints, so it must run before that for each roll.
  随机培养data = {增加属性, 减少属性};
  return 弟子Model::返回是否有当前属性(随机培养data);
}

void 培养页面::设置正式培养字(std::string_view 字) { button("BTN_正式培养").child(0).text().set(字); }

void 培养页面::OnClickBTN_开始自动培养() {
  const int id = engine::tryParseInt(当前弟子id).value_or(0);
  // With the stop setting off, a disciple without potential may still train, and then points only
  // move between stats.
  if (潜力为零退出 && 弟子Model::get弟子潜力值(id) <= 0) return 提示(1, "当前弟子已经没有潜力");
  // With no pair ticked, the run would spend pills on proposals it could never accept.
  if (弟子Model::培养属性List.empty()) return 提示(1, "清先选择可接受培养类型");
  是否开始自动培养 = true;
  隐藏("自动培养obj");
  设置正式培养字("停止培养");
  start(新开始自动培养(总培养次数));
}

// 是否开始自动培养 stays true here; closing the end panel clears it, so until then the multiplier and new
// runs remain blocked.
void 培养页面::停止自动培养() {
  stopRoutines();
  结束打开结束显示界面();
}

engine::Routine 培养页面::新开始自动培养(int 培养次数) {
  const int id = engine::tryParseInt(当前弟子id).value_or(0);
  自动培养累积次数 = 0;
  // A disciple who is already done leaves before any roll, and no end panel opens.
  if (弟子Model::判断当前是否培养完成(id)) {
    提示(3, "培养完成,请重新选择弟子或培养条件");
    是否开始自动培养 = false;
    设置正式培养字("培养");
    co_return;
  }
  for (int i = 0; i < 培养次数; ++i) {
    // Asked again before each roll, because an accepted roll changes the stats it depends on.
    if (弟子Model::判断当前是否培养完成(id)) {
      提示(3, "培养完成,请重新选择弟子或培养条件");
      是否开始自动培养 = false;
      break;
    }
    属性增减赋值空();
    ++自动培养累积次数;
    if (!新培养当前弟子()) break;
    展示培养数值();
    是否接受 = 返回是否接受培养();
    if (是否接受) {
      新接受培养方法();
      刷新单次培养接受方法();
    }
    刷新是否接受显示();
    刷新自动培养次数显示(i + 1);
    培养弟子页面刷新();
    // A batch of five takes as long as a single roll: 0.2 seconds each against one full second.
    co_await engine::Seconds(自动培养时间 / static_cast<float>(培养五次数量));
    // The smallest draw is 1, so a total of 0 means that less than 1 potential was left. The run
    // therefore stops after the first roll that finds none, not after the one that used up the
    // last.
    if (总潜力消耗数量 == 0 && 潜力为零退出) {
      提示(3, "弟子潜力值消耗完,退出自动培养");
      break;
    }
  }
  培养弟子页面刷新();
  结束打开结束显示界面();
}

void 培养页面::OnClickBTN_关闭结束自动培养obj() {
  是否开始自动培养 = false;
  隐藏("结束自动培养obj");
  设置正式培养字("培养");
  text("TEXT_培养类型").set("");
  text("TEXT_自动培养次数显示").set("");
  属性增减赋值空();
  培养弟子页面刷新();
}
