/*
 * Leads the player through the tournament by one number, the stage, which the server sends and
 * which decides the page, the wording of the countdown and the tabs that open. Filling the screen
 * reads that state and draws the entry page; from there the schedule button leads to the first
 * day's page or to the brackets. A bracket is fetched into its round's list and then drawn from
 * it, one cloned row to a pairing. The rows' buttons pass on only an index, so claims, lineups and
 * replays rely on the round drawn last.
 */
#include "alliance/tournament/tournament_screen.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "engine/markup.h"
#include "shell/player/resources.h"

namespace {

using namespace std::chrono_literals;

constexpr int 报名中 = 0, 第一天 = 1, 无人报名 = 100;
constexpr int 周一 = 1, 周二 = 2, 周三 = 3, 周四 = 4, 周五 = 5;

// The inactive look of a button, and the active one.
engine::Picture 按钮图(int 序号) { return 图集C::按钮开关.at(序号 == 1 ? 0 : 1); }

// The marks of a bet that was right, and of one that was wrong.
const engine::Picture 押对图{"pic/紫禁之巅/押对"}, 押错图{"pic/紫禁之巅/押错"};

// What differs from round to round on the bracket page: the names of its controls, the tint of its
// rows and the weekday on which its replays show. One drawing routine thus serves all five.
struct 轮次页面 {
  int 轮次;
  const char* 分页;
  const char* 对阵表;
  const char* 父物体;
  const char* 箭头;
  engine::Color 底色;
  int 回放周几;
};

// clang-format off
const 轮次页面 轮次页面表[] = {
    // 轮次  分页         对阵表          父物体                 箭头          底色                     回放
    {32, "32进16分页", "32进16对阵表", "32进16对阵场次父物体", "32强箭头", {215, 255, 191, 255}, 周一},
    {16, "16进8分页",  "16进8对阵表",  "16进8对阵场次父物体",  "16强箭头", {172, 253, 255, 255}, 周二},
    {8,  "8进4分页",   "8进4对阵表",   "8进4对阵场次父物体",   "8强箭头",  {208, 172, 255, 255}, 周三},
    {4,  "4进2分页",   "4进2对阵表",   "4进2对阵场次父物体",   "4强箭头",  {255, 223, 136, 255}, 周四},
    {2,  "决赛分页",   "决赛对阵表",   "决赛对阵场次父物体",   "决赛箭头", {255, 149, 115, 255}, 周五},
};
// clang-format on

const 轮次页面& 页面(int 轮次) {
  const auto* found = std::ranges::find(轮次页面表, 轮次, &轮次页面::轮次);
  // A round that is not in the table gets the last entry, the final.
  return found == std::end(轮次页面表) ? std::end(轮次页面表)[-1] : *found;
}

// The number is the one sent at sign-up and returned in 第一阶段选择的加成, so the entries must keep
// theirs.
struct 赛道 {
  int 编号;
  const char* 文本;
  int 加成;  // Percent.
};
constexpr 赛道 赛道表[] = {
    {1, "T血量加成", 18},
    {2, "T攻击加成", 12},
    {3, "T防御加成", 15},
    {4, "T内力加成", 16},
};

int 今天周几() { return QRTM::数学工具::获取当前周几(); }

// The round fought on the calendar's day, the day on which its replays show; from Friday on, the final.
int 今日轮次() {
  // Tuesday, 2, gives the round of 16. Saturday and Sunday, 6 and 0, match no entry and fall
  // through to the final.
  const auto* 轮 = std::ranges::find(轮次页面表, 今天周几(), &轮次页面::回放周几);
  return (轮 == std::end(轮次页面表) ? std::end(轮次页面表)[-1] : *轮).轮次;
}

}  // namespace

void 紫禁之巅C::created() {
  UI基类::created();
  // The choice of a track arrives with its number as an argument, so it is a named operation and
  // has no branch in 点击按钮.
  operation("选择赛道", [this](int 赛道) { 选择赛道(赛道); });
}

void 紫禁之巅C::初始化(int) {}

void 紫禁之巅C::数据填充() {
  读取紫金之巅信息();
  初始化页面();
}

void 紫禁之巅C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The names must match those of the layout. Reward buttons end in their index, so 领取奖励按钮3 claims
  // entry 3; taking the last character works for a single digit only. Closing the schedule or
  // reward pages also reads the reward state again, to bring the red dot up to date.
  if (name == "报名按钮") 点击报名按钮();
  else if (name == "报名参加按钮") 报名方法();
  else if (name == "关闭报名页面") panel("报名页面").hide();
  else if (name == "荣耀之巅说明按钮") panel("荣耀之巅报名说明页面").show();
  else if (name == "关闭荣耀之巅报名说明页面按钮") panel("荣耀之巅报名说明页面").hide();
  else if (name == "赛程按钮") 点击赛程按钮();
  else if (name == "关闭第一天比赛页面") panel("第一天比赛页面").hide(), 刷新奖励红点方法();
  else if (name == "关闭对阵场次页面") panel("对阵场次页面").hide(), 刷新奖励红点方法();
  else if (name == "关闭无人报名页面") panel("无人报名页面").hide();
  else if (name == "32进16分页") 打开轮次分页(32);
  else if (name == "16进8分页") 打开轮次分页(16);
  else if (name == "8进4分页") 打开轮次分页(8);
  else if (name == "4进2分页") 打开轮次分页(4);
  else if (name == "决赛分页") 打开轮次分页(2);
  else if (name == "玄石押注按钮") 押注(1);
  else if (name == "灵石押注按钮") 押注(2);
  else if (name == "退出押注页面") panel("押注页面").hide();
  else if (name == "查看奖励按钮") 点击查看奖励按钮();
  else if (name == "关闭查看奖励页面") panel("查看奖励页面").hide(), 刷新奖励红点方法();
  else if (name.starts_with("领取奖励按钮")) 领取奖励(name.back() - '0');
  else if (name == "参拜领奖按钮") 点击参拜领奖按钮();
  else if (name == "参拜") 参拜();
  else if (name == "关闭参拜页面") panel("参拜页面").hide();
}

void 紫禁之巅C::fixedStep() {
  if (!开始倒计时 || !node().active()) return;
  // Taken from the clock at each step rather than counted down, so time spent with the screen
  // inactive is not lost.
  const auto 剩余 = 距离紫禁之巅比赛开始时间戳 - QRTM::数学工具::获取系统时间戳();
  if (剩余 > 0) {
    // 3725 seconds show as 1 hour, 2 minutes and 5 seconds.
    倒计时文字显示(engine::toInt(剩余 / 3600), engine::toInt(剩余 % 3600 / 60), engine::toInt(剩余 % 60));
    return;
  }
  // Lowered before the request; otherwise, with the time still past, every later step would send
  // another.
  开始倒计时 = false;
  读取紫金之巅信息();
  初始化页面();
}

void 紫禁之巅C::读取紫金之巅信息() {
  auto reply = 服务器请求C::提交byte(Frame(255, 16).u8(0));
  // A failed read leaves the former state, and the callers draw the page from that.
  if (!回复成功(reply)) return;
  const auto 信息 = 紫禁之巅解析::读取赛事信息(reply);
  报名情况 = 信息.报名情况;
  当前阶段 = 信息.当前阶段;
  第一阶段选择的加成 = 信息.第一阶段选择的加成;
}

void 紫禁之巅C::初始化页面() {
  刷新奖励红点方法();
  const auto 报名 = button("报名按钮");
  const auto 已报名 = text("已报名"), 未报名 = text("未报名");
  if (当前阶段 == 无人报名) {
    报名.image().set(按钮图(0));
  } else if (当前阶段 == 报名中) {
    报名.image().set(按钮图(1));
    已报名.show(报名情况 == 1);
    未报名.hide();
  } else {
    报名.image().set(按钮图(0));
    已报名.show(报名情况 != 0);
    未报名.show(报名情况 == 0);
  }
}

// The sign-up page opens only during sign-up and for a player with state 0. At any later stage
// those who signed up are told so, and the others that the time is over.
void 紫禁之巅C::点击报名按钮() {
  constexpr auto 已过 = "大师赛报名时间已过，下一届及时报名哦";
  if (当前阶段 == 无人报名) toast(已过);
  else if (当前阶段 == 报名中 && 报名情况 == 0) panel("报名页面").show();
  else toast("{}", 报名情况 == 1 ? "训练师已经报过名了" : 已过);
}

void 紫禁之巅C::选择赛道(int 赛道) {
  // 0 means that nothing is chosen yet and there is no frame to hide. The old frame goes first, as
  // its name is built from the number about to be replaced.
  if (选择的赛道 > 0) panel(fmt::format("赛道选择框{}", 选择的赛道)).hide();
  选择的赛道 = 赛道;
  panel(fmt::format("赛道选择框{}", 选择的赛道)).show();
}

void 紫禁之巅C::报名方法() {
  const auto 现在 = QRTM::数学工具::获取当前DateTime();
  // Refuses from 0:00 through 0:02; at 0:03 sign-up goes on.
  if (现在.hour() == 0 && 现在.minute() <= 2) {
    return toast("训练师太快了,当前大师赛正在筹备比赛,请0点3分后来报名吧!");
  }
  if (选择的赛道 == 0) return toast("请选择报名赛道");
  // After a refusal the page stays open with the chosen track, ready for another try.
  if (!报名紫禁之巅接口()) return;
  panel("报名页面").hide();
  初始化页面();
  toast("报名成功!");
}

bool 紫禁之巅C::报名紫禁之巅接口() {
  constexpr int 重复报名 = 101, 没有天梯排名 = 102;
  const auto reply = 服务器请求C::提交byte(Frame(255, 17).u8(选择的赛道).u8(0));
  // These two answers have messages of their own, so they are tested before the general check,
  // which would treat them as a network failure.
  if (reply.status() == 重复报名) return 失败("不可重复报名!");
  if (reply.status() == 没有天梯排名) return 失败("训练师当前没有天梯排名，无法报名!");
  if (!回复成功(reply, "网络波动,报名未成功,请稍后重试!")) return false;
  // Set here as the server now has them, so the page can be redrawn without another read.
  报名情况 = 1;
  第一阶段选择的加成 = 选择的赛道;
  return true;
}

void 紫禁之巅C::点击赛程按钮() {
  // Tested first because 100 lies above every stage in 紫禁之巅轮次表 and would otherwise end in the last
  // branch, at the brackets.
  if (当前阶段 == 无人报名) {
    panel("无人报名页面").show();
  } else if (当前阶段 == 报名中 && 报名情况 != 1) {
    toast("大师赛报名进行中，训练师快去报名吧");
  } else if ((当前阶段 == 报名中 || 当前阶段 == 第一天) && 报名情况 == 1) {
    panel("第一天比赛页面").show();
    根据阶段初始化比赛页面();
  } else {
    panel("对阵场次页面").show();
    初始化对阵场次页面();
  }
}

// Shows the bonus of the player's own track and 0% for the other three: track 2 gives 12% attack.
// It then starts the countdown that fixedStep carries on.
void 紫禁之巅C::根据阶段初始化比赛页面() {
  for (const auto& 道 : 赛道表) {
    text(道.文本).set(第一阶段选择的加成 == 道.编号 ? fmt::format("{}%", 道.加成) : "0%");
  }
  // clang-format off
  text("T晋级结果").set("已报名的训练师正带着自己的战队接受系统筛选(天梯跨服排位越靠前晋级机会越大),将于20:00筛选出晋级32强的名额!");
  // clang-format on
  const auto 今日 = QRTM::数学工具::获取当前DateTime().date();
  // Today's midnight plus twenty hours. Once that has passed, the next active step finds nothing
  // left and reads the state again at once.
  距离紫禁之巅比赛开始时间戳 = QRTM::数学工具::toStamp(今日 + 20h);
  开始倒计时 = true;
}

void 紫禁之巅C::倒计时文字显示(int 小时, int 分钟, int 秒) const {
  const auto 时长 = fmt::format("{}小时{}分钟{}秒", 小时, 分钟, 秒);
  // The stage picks both the wording and the label it goes to. Stage 2 still counts down to the
  // next round, 3 announces the bracket, 4 says that fights are running, and 5 falls to the last
  // line.
  if (当前阶段 <= 2) text("T比赛开始倒计时").set("距离下一轮比赛开始还有：\n" + 时长);
  else if (当前阶段 == 4 || 当前阶段 == 7 || 当前阶段 == 10 || 当前阶段 == 13)
    text("T比赛进行倒计时").set("比赛进行中\n" + 时长 + "后\n可查看比赛结果");
  else if (当前阶段 == 3) text("T比赛开始倒计时").set(时长 + "后可以\n查看明日决赛对阵表与预测冠军\n(预测正确有奖励)");
  else text("T决赛倒计时").set(时长 + "后\n开启下一轮比赛");
}

void 紫禁之巅C::初始化对阵场次页面() {
  // Every arrow is hidden first, since the day may have changed since the last visit and only
  // today's round is to be marked.
  for (const auto& 轮 : 轮次页面表) image(轮.箭头).hide();
  const int 轮次 = 今日轮次();
  读取对阵场次信息(轮次);
  初始化轮次面板(轮次);
  image(页面(轮次).箭头).show();
}

// A round's tab opens once the round takes bets (紫禁之巅轮次表).
void 紫禁之巅C::打开轮次分页(int 轮次) {
  const auto 轮 = std::ranges::find(紫禁之巅轮次表, 轮次, &紫禁之巅轮次::轮次);
  // Only the first round skips the stage test. At stage 4 the rounds of 32 and 16 open, while that
  // of 8 waits for stage 5. The comparison with end comes before the entry is used.
  const bool 可看 = 轮 == 紫禁之巅轮次表.begin() || (轮 != 紫禁之巅轮次表.end() && 当前阶段 >= 轮->押注阶段);
  if (!可看) return toast("当前轮次战斗结束后再来查看");
  读取对阵场次信息(轮次);
  初始化轮次面板(轮次);
}

// Gives the screen's own list, not a copy, so that bets and claims can write to its rows. A new
// read replaces the content, so references to rows must not be kept across one.
std::vector<对阵场次Data>& 紫禁之巅C::轮次列表(int 轮次) {
  switch (轮次) {
    case 32: return 对阵场次32进16;
    case 16: return 对阵场次16进8;
    case 8: return 对阵场次8进4;
    case 4: return 对阵场次4进2;
    default: return 对阵场次决赛;
  }
}

void 紫禁之巅C::读取对阵场次信息(int 轮次) {
  auto reply = 服务器请求C::提交byte(Frame(255, 152).u8(轮次).u8(0));
  if (!回复成功(reply)) return;
  // The whole bracket is decoded before the old one gives way. Its replays are dropped with it,
  // because they are kept by match index.
  auto 表 = 紫禁之巅解析::读取对阵表(reply);
  轮次列表(轮次) = std::move(表.场次);
  回放缓存(轮次).clear();
  当前轮次押注次数 = 表.当前轮次押注次数;
}

void 紫禁之巅C::初始化轮次面板(int 轮次) {
  const auto& 本页 = 页面(轮次);
  // Taken from the table entry, not the argument, so that an unknown round is remembered as the
  // final that is drawn. Later clicks on the rows work on this round.
  当前查看轮次 = 本页.轮次;
  for (const auto& 轮 : 轮次页面表) {
    // Comparing addresses is enough, as 页面 returns a reference into this same table.
    const bool 选中 = &轮 == &本页;
    button(轮.分页).image().set(图集C::获取tab页选中图(选中 ? 1 : 0));
    panel(轮.对阵表).show(选中);
  }
  const auto 父物体 = panel(本页.父物体);
  // Each redraw builds all rows anew; without this they would pile up below the old ones.
  父物体.destroyChildren();
  const auto& 列表 = 轮次列表(当前查看轮次);
  panel("暂无对阵").show(列表.empty());
  for (int i = 0; i < engine::count(列表); ++i) {
    // The template is cloned for each pairing, and the copy is shown only after it has been
    // filled.
    const auto 行 = node().child("对阵场次预制体").clone(父物体);
    填充对阵场次(行, i, 列表.at(i), 本页.回放周几);
    行.image("对阵徽记").setTint(本页.底色);
    行.show();
  }
}

void 紫禁之巅C::填充对阵场次(const Node& 行, int i, const 对阵场次Data& 场次, int 回放周几) {
  // Both sides have the same controls, told apart by the prefix of their names, so one routine
  // fills either.
  const auto 填一侧 = [&](const char* 侧, const std::string& 名字, int 头像, int 等级, int 区服, int 血量) {
    行.text(fmt::format("{}侧对阵者", 侧)).set(engine::literal(名字));
    行.descendant(fmt::format("{}侧头像", 侧)).get<通用品质图显示>().初始化(通用品质图显示::弟子, 头像, 0);
    行.text(fmt::format("{}侧等级", 侧)).set("Lv.{}", 等级);
    行.text(fmt::format("{}侧区服", 侧)).set("（{}区）", 区服);
    const auto 血条 = 行.image(fmt::format("{}剩余血量", 侧));
    // The bar takes a share of one: 65 percent becomes 0.65.
    血条.setFill(血量 / 100.f);
    血条.child(0).text().set("{}%", 血量);
  };
  填一侧("左", 场次.左对阵者, 场次.左头像id, 场次.左等级, 场次.左区服, 场次.左剩余血量);
  填一侧("右", 场次.右对阵者, 场次.右头像id, 场次.右等级, 场次.右区服, 场次.右剩余血量);

  const auto& 自己 = 资源管理器::门派名字;
  // The player is recognised by sect name. The left is looked at first, so at most one of the two
  // marks shows.
  const bool 自己在左 = 场次.左对阵者 == 自己;
  行.image("自己左").show(自己在左);
  行.image("自己右").show(!自己在左 && 场次.右对阵者 == 自己);

  const auto 左胜率 = 行.text("左胜率"), 右胜率 = 行.text("右胜率");
  const auto 押注左 = 行.button("押注左"), 押注右 = 行.button("押注右");
  const auto 已押注左 = 行.image("已押注左"), 已押注右 = 行.image("已押注右");
  const auto 领取左 = 行.button("领取押注左"), 领取右 = 行.button("领取押注右");
  const auto 回放 = 行.button("回放");
  const auto 左胜利 = 行.image("左胜利"), 右胜利 = 行.image("右胜利");
  const auto 结果左 = 行.image("押注结果左"), 结果右 = 行.image("押注结果右");

  if (场次.已比赛()) {
    左胜率.set("");
    右胜率.set("");
    for (const auto& 控件 : {押注左, 押注右, 领取左, 领取右}) 控件.hide();
    已押注左.hide();
    已押注右.hide();
    // The button shows only on the round's own weekday, for the round of 16 on Tuesday.
    回放.show(今天周几() == 回放周几);
    左胜利.show(场次.左胜());
    右胜利.show(!场次.左胜());
    if (场次.押注方向 == 0) {
      结果左.hide();
      结果右.hide();
    } else if (场次.押注方向 == 1 || 场次.押注方向 == 2) {
      const bool 押左 = 场次.押注方向 == 1;
      // Right when the side bet on and the side that won agree: a bet on the right with the right
      // winning compares false with false.
      const bool 押对 = 押左 == 场次.左胜();
      const auto 标记 = 押左 ? 结果左 : 结果右;
      标记.set(押对 ? 押对图 : 押错图);
      标记.show();
      (押左 ? 结果右 : 结果左).hide();
      // Only a bet that was right and is still unclaimed can be collected, and its button stands
      // on the winner's side. The other stays hidden from the loop above.
      const bool 可领取 = 押对 && 场次.押注领取情况 == 0;
      (场次.左胜() ? 领取左 : 领取右).show(可领取);
    }
  } else {
    // The two shares always make a hundred; a lopsided pair of counts is held within it.
    const bool 有人押注 = 场次.左侧押注人数 > 0 || 场次.右侧押注人数 > 0;
    // The difference in bettors counts as points around 50, not as a ratio: 30 against 10 gives 70
    // and 30, and 120 against 10 would be 160 and is held at 100.
    const int 左热度 = std::clamp(场次.左侧押注人数 - 场次.右侧押注人数 + 50, 0, 100);
    左胜率.set(有人押注 ? fmt::format("热度:{}%", 左热度) : "");
    右胜率.set(有人押注 ? fmt::format("热度:{}%", 100 - 左热度) : "");
    const bool 未押注 = 场次.押注方向 < 1;
    // Once the round's bets are used up, the buttons vanish from the rows without a bet too.
    const bool 可押注 = 未押注 && 当前轮次押注次数 < 每轮押注次数;
    押注左.show(可押注);
    押注右.show(可押注);
    已押注左.show(!未押注 && 场次.押注方向 == 1);
    已押注右.show(!未押注 && 场次.押注方向 != 1);
    for (const auto& 控件 : {领取左, 领取右, 回放}) 控件.hide();
    for (const auto& 图 : {左胜利, 右胜利, 结果左, 结果右}) 图.hide();
  }

  // The handlers hold the index and not the record, since a new read replaces the list. They are
  // set in either state; which of them can be pressed depends on the buttons shown above.
  押注左.setOnClick([this, i] { 点击押注方法(i, 1); });
  押注右.setOnClick([this, i] { 点击押注方法(i, 2); });
  领取左.setOnClick([this, i] { 点击领取押注奖励方法(i); });
  领取右.setOnClick([this, i] { 点击领取押注奖励方法(i); });
  行.button("查看左侧对阵者").setOnClick([this, i] { 查看对阵者阵容(i, 1); });
  行.button("查看右侧对阵者").setOnClick([this, i] { 查看对阵者阵容(i, 2); });
  回放.setOnClick([this, i] { 查看战斗回放方法(i); });
}

void 紫禁之巅报名提示::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() != "前往报名按钮") return;
  UIManager::instance->OpenUI("联盟");
  // This call leaves other screens open, so the tournament comes to lie over the alliance screen
  // opened just before.
  UIManager::instance->OpenUI_不关闭其他UI("紫禁之巅");
}
