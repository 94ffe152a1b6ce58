// The rank arena's exchanges with the server.
#include "alliance/arena/challenge.h"
#include "alliance/arena/rank_arena_screen.h"
#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/player/resources.h"

namespace {

constexpr int 一键论剑广告 = 9;

constexpr std::string_view 结算中提示 = "19点30到19点40为论道积分结算时间,请稍后再来挑战吧";

// Toasts why not. The settlement goes by the device's own clock.
bool 可以出战() {
  const auto 现在 = engine::calendar::now();
  // Closed from 19:30:00 to 19:39:59; at 19:40 challenges go through again.
  if (现在.hour() == 19 && 现在.minute() >= 30 && 现在.minute() < 40) 失败(结算中提示);
  else if (阵容数据::获取当前上阵人数() < 1) toast("阵容上没有灵兽，无法挑战");
  else return true;
  return false;
}

// Several battles at once come without a report, and say how much 元气 is left.
struct 直接结算 {
  战斗结算 结算;
  int 剩余元气 = 0;

  static 直接结算 读取(Reply& reply) {
    auto 结算 = 解析返回字节工具::读取战斗结算(reply);
    return {.结算 = std::move(结算), .剩余元气 = reply.i32()};
  }

  // Call it once, as the settlement is moved out.
  void 入账() {
    战斗结算管理器C::战斗类型 = 战斗结算管理器C::论剑;
    战斗结算管理器C::接收战斗结算(std::move(结算));
    战斗结算管理器C::战斗结束打开战斗结算(false);
    // Replaces the amount instead of subtracting, because the server sends what is left.
    资源管理器::元气 = 剩余元气;
  }
};

}  // namespace

bool 论剑C::向服务器读取论剑信息() {
  auto reply = 服务器请求C::提交byte(Frame(255, 9).u8(0));
  if (!回复成功(reply, "论剑信息返回失败", 静默)) return false;
  信息 = 论剑信息::读取(reply);
  // During placement the reply carries no points and the field stays 0, so the last known balance
  // is kept.
  if (信息.已定级()) 论剑积分 = 信息.论剑积分;
  // Set only after a successful reading, so a failed one starts no waiting time for 刷新排名方法.
  上次读取页面时间 = engine::time::real();
  初始化论剑页面();
  return true;
}

void 论剑C::刷新排名方法() {
  if (engine::time::real() - 上次读取页面时间 < 刷新间隔) toast("训练师,点太快会伤及屏幕哦");
  else 向服务器读取论剑信息();
}

void 论剑C::论剑挑战_定级赛() {
  if (!可以出战()) return;
  auto reply = 论剑挑战::发起(Frame(255, 11).u8(0));
  if (reply.status() == 论剑挑战::结算中) 失败(结算中提示);
  if (!回复成功(reply, 静默)) return;
  auto 战斗 = 解析返回字节工具::读取战斗(reply);
  const int 新排名 = reply.i16();
  论剑挑战::播放战斗(std::move(战斗));
  // 已定级 below goes by this rank: from 1 upwards the placement is over, and a full reading fetches
  // the opponents, which this reply does not bring.
  信息.当前排名 = 新排名;

  if (信息.已定级()) {
    panel("定级成功面板").show();
    text("T定级排名").set("当前排名:{}", 信息.当前排名);
    向服务器读取论剑信息();
  } else {
    ++信息.定级进度;
    初始化论剑页面();
  }
}

void 论剑C::挑战论剑(const 论剑Data& 对手) {
  if (!可以出战() || !论剑挑战::元气足够(1)) return;
  auto reply = 论剑挑战::发起(挑战请求(10, 对手));
  if (!回复成功(reply, 静默)) return 挑战被拒(reply.status());
  论剑挑战::播放战斗(reply);
  资源管理器::use元气(1);
  // A successful reading repaints by itself; the extra call is for a failed one, so that the spent
  // 元气 still shows.
  if (!向服务器读取论剑信息()) 初始化论剑页面();
}

void 论剑C::十连挑战论剑() {
  if (!可以出战() || !论剑挑战::元气足够(10)) return;
  // 向后挑战的对手 is whoever the challenge panel was last opened for.
  auto reply = 论剑挑战::发起(挑战请求(94, 向后挑战的对手));
  if (reply.status() == 103 || reply.status() == 104) return;  // Only a single challenge knows these two.
  if (!回复成功(reply, 静默)) return 挑战被拒(reply.status());
  // No use元气 here, unlike after a single challenge, as 入账 sets the remainder.
  直接结算::读取(reply).入账();
  初始化论剑页面();
}

Frame 论剑C::挑战请求(int 子命令, const 论剑Data& 对手) const {
  // The player's own rank goes along with the opponent's rank and id, the things that refusals 101
  // and 102 report as changed.
  return Frame(255, 子命令).i16(对手.排名).i64(对手.门派ID).i16(信息.当前排名).u8(0);
}

void 论剑C::挑战被拒(int 状态) {
  if (状态 == 论剑挑战::结算中) 失败(结算中提示);
  else if (论剑挑战::提示列表过期(状态, "训练师")) 向服务器读取论剑信息();
}

void 论剑C::一键论剑方法() {
  // Checked before the advertisement, so none is played when a battle is already ruled out.
  // Afterwards 广告看完返回 sends the request and 广告确认接口返回 credits the result.
  if (可以出战() && 论剑挑战::元气足够(1)) 奖励C::调用奖励([this] { 广告看完返回(); }, 一键论剑广告);
}

void 论剑C::广告看完返回() {
  奖励C::看完广告接口(
      一键论剑广告, 向后挑战的对手.排名, [this](Reply reply) { 广告确认接口返回(std::move(reply)); }, 信息.当前排名);
}

void 论剑C::广告确认接口返回(Reply reply) {
  auto 结算 = 直接结算::读取(reply);
  // Follows the settlement in the reply, so it is read second; both are read before either is
  // credited.
  const auto 岚誉点 = 奖励C::读取岚誉点(reply);
  结算.入账();
  奖励C::入账岚誉点(岚誉点);
  初始化论剑页面();
}

bool 论剑C::向服务器读取论剑商店信息() {
  auto reply = 服务器请求C::提交byte(Frame(255, 12).u8(0));
  if (!回复成功(reply, "论剑商店信息返回失败", 静默)) return false;
  // Braces fix the order of the two reads: level first, then experience.
  std::tie(炼丹炉等级, 当前炼丹炉经验) = std::tuple{reply.u8(), reply.u8()};
  return true;
}

void 论剑C::商品兑换方法(int 兑换序号) {
  auto reply = 服务器请求C::提交byte(Frame(255, 13).u8(兑换序号));
  if (!回复成功(reply, "兑换失败", 静默)) return;
  reply.skip(8);  // Two amounts that nothing shows.
  std::tie(炼丹炉等级, 当前炼丹炉经验) = std::tuple{reply.u8(), reply.u8()};
  初始化论剑商店页面();
  panel("炼丹成功面板").show();
}
