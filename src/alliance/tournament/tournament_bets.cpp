// What the tournament's player does besides watching: bets, the rewards of bets and of promotion, worship of the
// champion, a contestant's lineup and the replay of a fight.
#include <array>

#include "alliance/tournament/tournament_screen.h"
#include "battle/replay/battle_reply.h"
#include "battle/viewer/viewed_lineup.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "engine/markup.h"
#include "shell/player/resources.h"

namespace {

// The least the player must own for a bet in either currency; 押注 checks it before anything is
// sent.
constexpr int 碧玉押注门槛 = 100000, 灵石押注门槛 = 100;
constexpr int 碧玉 = 1, 灵石 = 2;

// By the reward page's index: the round that the player reached, down to 1 for the champion.
constexpr std::array 晋级档位{32, 16, 8, 4, 2, 1};

// The inverse of 晋级档位: 8 gives 2, and entry 2 there is 8. The default serves 32, and also a rung
// that is not in the table.
int 档位序号(int 档位) {
  switch (档位) {
    case 1: return 5;
    case 2: return 4;
    case 4: return 3;
    case 8: return 2;
    case 16: return 1;
    default: return 0;
  }
}

// The last ten minutes before the evening's fights take no bets.
bool 可以押注() {
  const auto 现在 = QRTM::数学工具::获取当前DateTime();
  return !(现在.hour() == 20 && 现在.minute() >= 50);
}

// The atlas has the active picture first, so 1 takes entry 0 and any other number entry 1.
engine::Picture 按钮图(int 序号) { return 图集C::按钮开关.at(序号 == 1 ? 0 : 1); }

}  // namespace

// Finds the round by the stage that takes its bets: stage 5 gives the list of the last eight. A
// stage between two rounds, such as 4, gives null, so each caller has to test for it.
std::vector<对阵场次Data>* 紫禁之巅C::押注轮次列表() {
  const auto 轮 = std::ranges::find(紫禁之巅轮次表, 当前阶段, &紫禁之巅轮次::押注阶段);
  return 轮 == 紫禁之巅轮次表.end() ? nullptr : &轮次列表(轮->轮次);
}

void 紫禁之巅C::刷新奖励红点方法() {
  // The result is not looked at: after a failed read the dot is drawn from the arrays as they last
  // stood.
  读取奖励领取情况接口();
  bool 可领取 = false;
  for (std::size_t k = 0; k < 奖励领取资格.size(); ++k) {
    可领取 = 可领取 || (奖励领取资格.at(k) >= 1 && 奖励领取情况.at(k) == 0);
  }
  panel("奖励红点").show(可领取);
}

bool 紫禁之巅C::读取奖励领取情况接口() {
  return 读取奖励领取情况返回处理(服务器请求C::提交byte(Frame(103, 72).padTo(12)));
}

bool 紫禁之巅C::读取奖励领取情况返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const auto 领取 = 紫禁之巅解析::读取奖励领取情况(reply);
  奖励领取资格 = 领取.资格;
  奖励领取情况 = 领取.情况;
  return true;
}

void 紫禁之巅C::点击押注方法(int i, int 方向) {
  if (!可以押注()) return toast("当前时间段已无法押注");
  if (当前轮次押注次数 >= 每轮押注次数) return toast("当前轮次押注次数已用完");
  // Between the open rounds there is nothing to bet on.
  const auto* 列表 = 押注轮次列表();
  // The bound keeps the at(i) below within the list of the round that takes bets now.
  if (!列表 || i >= engine::count(*列表)) return toast("当前时间段已无法押注");
  panel("押注页面").show();
  for (const auto* 名字 : {"玄石押注按钮", "灵石押注按钮"}) {
    const auto 按钮 = button(名字);
    按钮.image().set(按钮图(1));
    按钮.setLabel("押注");
    按钮.setEnabled(true);
  }
  text("T押注人").set(engine::literal(列表->at(i).对阵者(方向)));
  text("T剩余押注次数").set("剩余押注次数:{}", 每轮押注次数 - 当前轮次押注次数);
  // The two payment buttons tell only the currency, so the row and the side wait here until 押注接口
  // sends them.
  当前押注id = i;
  当前押注方向 = 方向;
}

// The panel can stay open while fixedStep reads a new stage, so the open round is looked up again
// before the request. The type and the stored row must be set by then, since 押注接口 takes no
// arguments.
void 紫禁之巅C::押注(int 类型) {
  if (当前轮次押注次数 >= 每轮押注次数) return toast("当前轮次押注次数已用完");
  if (类型 == 碧玉 && 资源管理器::银两 < 碧玉押注门槛) return toast("碧玉不足");
  if (类型 == 灵石 && !资源管理器::判断金叶子与元宝是否满足(灵石押注门槛)) return toast("灵石不足");
  if (!押注轮次列表()) return toast("当前时间段已无法押注");
  押注类型 = 类型;
  押注接口();
}

void 紫禁之巅C::押注接口() {
  // A bet names the stage, whereas claiming its reward names the round.
  const auto 请求 = Frame(103, 46).u8(当前阶段).u8(当前押注id).u8(当前押注方向).u8(押注类型).u8(0);
  押注返回处理(服务器请求C::提交byte(请求));
}

void 紫禁之巅C::押注返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  const auto 结果 = 紫禁之巅解析::读取押注结果(reply);
  auto* 列表 = 押注轮次列表();
  if (!列表) return;
  auto& 场次 = 列表->at(当前押注id);

  // The counts come from the reply, as others bet too; the side and the currency are those just
  // sent.
  场次.左侧押注人数 = 结果.左侧押注人数;
  场次.右侧押注人数 = 结果.右侧押注人数;
  场次.押注方向 = 当前押注方向;
  场次.押注类型 = 押注类型;
  资源管理器::更新银两(结果.银两);
  资源管理器::更新元宝(结果.元宝);
  资源管理器::更新金叶子(结果.金叶子);
  panel("押注页面").hide();
  // Counted before the redraw, which hides the bet buttons of the remaining rows once the limit is
  // reached.
  ++当前轮次押注次数;
  初始化轮次面板(当前查看轮次);
}

// Claims go by the round on view, not by the one that takes bets, because a reward belongs to a
// round already fought.
void 紫禁之巅C::点击领取押注奖励方法(int i) {
  if (轮次列表(当前查看轮次).at(i).押注领取情况 == 1) return toast("该奖励已领取");
  当前押注id = i;
  领取押注奖励接口();
}

void 紫禁之巅C::领取押注奖励接口() {
  领取押注奖励返回处理(服务器请求C::提交byte(Frame(103, 47).u8(当前查看轮次).u8(当前押注id).padTo(15)));
}

void 紫禁之巅C::领取押注奖励返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return;
  // Looked up before the reward is read, so that a bad index throws before anything is granted.
  auto& 场次 = 轮次列表(当前查看轮次).at(当前押注id);
  ::领取奖励(reply);
  场次.押注领取情况 = 1;
  初始化轮次面板(当前查看轮次);
}

void 紫禁之巅C::点击查看奖励按钮() {
  panel("查看奖励页面").show();
  for (int k = 0; k < engine::count(奖励领取资格); ++k) {
    const auto 按钮 = button(fmt::format("领取奖励按钮{}", k));
    // Eligibility decides whether the button shows at all, the claim state only how it looks.
    按钮.show(奖励领取资格.at(k) != 0);
    const bool 已领取 = 奖励领取情况.at(k) != 0;
    按钮.image().set(按钮图(已领取 ? 0 : 1));
    按钮.setLabel(已领取 ? "已领取" : "领取");
  }
}

// The button's index is turned into the rung that the server knows: 2 asks for the reward of the
// last eight.
void 紫禁之巅C::领取奖励(int 序号) {
  if (奖励领取情况.at(序号) == 1) return toast("奖励已经领取过了");
  领取奖励接口(晋级档位.at(序号));
}

void 紫禁之巅C::领取奖励接口(int 档位) {
  // The rung goes along to the handler, which needs it to find the entry to mark.
  领取奖励返回处理(服务器请求C::提交byte(Frame(103, 73).u8(档位).padTo(13)), 档位);
}

void 紫禁之巅C::领取奖励返回处理(Reply reply, int 档位) {
  if (!回复成功(reply)) return;
  auto& 已领取 = 奖励领取情况.at(档位序号(档位));
  ::领取奖励(reply);
  已领取 = 1;
  // Draws the page again from the arrays, now with this entry marked as claimed.
  点击查看奖励按钮();
}

void 紫禁之巅C::点击参拜领奖按钮() {
  if (!读取参拜信息接口()) return;
  // The read succeeds without a champion too; the empty name is what tells the cases apart.
  if (参拜训练师名字.empty()) return toast("大师赛火热进行中，本次比赛冠军还未诞生");
  panel("参拜页面").show();
  icon("参拜品质图").初始化(通用品质图显示::弟子, 参拜训练师头像, 0);
  text("T冠军姓名").set(engine::literal(参拜训练师名字));
  text("T参拜文字").set(今日参拜情况 == 1 ? "已参见" : "参见");
}

bool 紫禁之巅C::读取参拜信息接口() { return 读取参拜信息返回处理(服务器请求C::提交byte(Frame(103, 74).padTo(12))); }

bool 紫禁之巅C::读取参拜信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const auto 信息 = 紫禁之巅解析::读取参拜信息(reply);
  参拜训练师名字 = 信息.名字;
  // Nothing follows an empty name, so the avatar and the flag keep their former values.
  if (信息.名字.empty()) return true;
  参拜训练师头像 = 信息.头像;
  今日参拜情况 = 信息.今日参拜情况;
  return true;
}

void 紫禁之巅C::参拜() {
  constexpr int 周日 = 0, 周六 = 6;
  const int 周几 = QRTM::数学工具::获取当前周几();
  // Days count from Sunday as 0, so the weekend is the two ends of the range and takes two
  // comparisons.
  if (周几 != 周六 && 周几 != 周日) return toast("周六周日可以参见哦");
  if (今日参拜情况 == 1) return toast("今日已经参见过了");
  参拜冠军接口();
}

void 紫禁之巅C::参拜冠军接口() { 参拜冠军返回处理(服务器请求C::提交byte(Frame(103, 75).padTo(12))); }

void 紫禁之巅C::参拜冠军返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,参拜未成功,请稍后重试!")) return;
  ::领取奖励(reply);
  今日参拜情况 = 1;
  text("T参拜文字").set("已参见");
}

void 紫禁之巅C::查看对阵者阵容(int i, int 方向) {
  const auto& 场次 = 轮次列表(当前查看轮次).at(i);
  通用阵容详情Data::查看门派(场次.对阵者(方向), 场次.玩家ID(方向));
}

// Fetches a replay once per match and plays it from the cache afterwards. The second look is
// needed because a failed fetch leaves no entry, and at would throw.
void 紫禁之巅C::查看战斗回放方法(int i) {
  当前查看回放id = i;
  if (!回放缓存().contains(i)) 查看战斗回放接口();
  if (回放缓存().contains(i)) 播放回放(Reply{回放缓存().at(i)});
}

std::map<int, engine::Bytes>& 紫禁之巅C::回放缓存() { return 回放缓存(当前查看轮次); }

// The final's replays, and those of any round that is none of the others.
std::map<int, engine::Bytes>& 紫禁之巅C::回放缓存(int 轮次) {
  const bool 其他轮次 = 轮次 == 32 || 轮次 == 16 || 轮次 == 8 || 轮次 == 4;
  // Falls back to 2 just as 轮次列表 falls back to the final, so matches and replays stay paired.
  return 战斗回放Dic[其他轮次 ? 轮次 : 2];
}

void 紫禁之巅C::查看战斗回放接口() {
  查看战斗回放返回处理(服务器请求C::提交byte(Frame(255, 158).u8(当前查看轮次).u8(当前查看回放id).u8(0)));
}

void 紫禁之巅C::查看战斗回放返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, "网络波动,请稍后重试")) return;
  // Read the report once before keeping it: a reply cut short would otherwise fail every later replay.
  Reply 试读{reply.bytes()};
  解析返回字节工具::读取战报(试读);
  回放缓存()[当前查看回放id] = reply.bytes();
}

void 紫禁之巅C::播放回放(Reply 回放) {
  // The report is played under the names in the row, so the round's list must still hold this
  // index.
  const auto& 场次 = 轮次列表(当前查看轮次).at(当前查看回放id);
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::回放;
  解析返回字节工具::战斗战报返回处理(回放, 场次.左对阵者, 场次.右对阵者);
  战斗结算管理器C::设置跳过按钮开关(true);
}
