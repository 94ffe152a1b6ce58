/*
 * Talks to the server about the capture pools and keeps its answers in the shared variables of
 * 抽卡数据. A draw's reply overwrites the balances, token count and counters at once, but its results
 * wait in 抽卡结果 until 抽卡结果加入背包 credits them. 结果待入账 marks that wait, and it is what keeps a draw
 * from being credited twice. Handlers decode a reply before they store its values, so that one
 * which cannot be read through leaves the earlier state in place.
 */
#include "disciples/capture/capture_store.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "equipment/gear/equipment_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace 抽卡数据 {
namespace {

constexpr int 灵羽 = 247, 灵鳞 = 248;
constexpr int 蓝心商品 = 11, 金心商品 = 12;
constexpr int 蓝心不足 = 2;

bool 结果待入账 = false;

// Braces evaluate their items from left to right, which the byte order of a reply depends on; the
// gold counter comes first. The same holds for the pairs and tuples filled from replies below.
保底 读取保底(Reply& reply) { return {reply.u8(), reply.u8()}; }
结果 读取结果(Reply& reply) { return {reply.u8(), reply.u8(), reply.i16()}; }

保底& 卡池保底(卡池 池) { return 池 == 卡池::常驻 ? 常驻保底 : 池 == 卡池::灵兽UP ? 怪兽UP保底 : 装备UP保底; }

// What follows the results differs from pool to pool.
void 读取结果之后(卡池 池, Reply& reply) {
  // Nothing more is read for this pool.
  if (池 == 卡池::玄兵UP) return;
  // Just the 常驻 reply carries these two bytes. The beast pool puts the current values back, so the
  // assignment below changes nothing for it.
  const auto 新手与折扣 =
      池 == 卡池::常驻 ? std::pair{reply.u8(), reply.u8()} : std::pair{常驻新手情况, 常驻十连八折次数};
  const int 灵鳞数 = reply.i32();
  const int 灵羽数 = reply.i32();

  std::tie(常驻新手情况, 常驻十连八折次数) = 新手与折扣;
  背包config::修改物品数量(灵鳞, 灵鳞数);
  背包config::修改物品数量(灵羽, 灵羽数);
}

void 入账(const 结果& 一项) {
  // A disciple and a soul go straight into the store, one soul at a time, while gear merely flags
  // its list to be read again.
  if (一项.类型 == 结果::弟子) 新弟子数据C::新增弟子(一项.ID);
  else if (一项.类型 == 结果::装备) 新装备数据C::需要重新读取装备list = true;
  else if (一项.类型 == 结果::魂魄) 新弟子数据C::增加弟子魂魄(一项.ID, 1);
}

}  // namespace

int 所需抽卡令(卡池 池, bool 十连) {
  if (!十连) return 1;
  // Costs 8 while the discount lasts and 10 otherwise; the other pools have no discount.
  return 池 == 卡池::常驻 && 十连有折扣() ? 8 : 10;
}

bool 读取资源接口() { return 读取资源返回处理(服务器请求C::提交byte(Frame(103, 12).u8(0))); }

bool 读取资源返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  // Each featured gold is followed by two featured purples, which nothing shows.
  const int 怪兽 = reply.i16();
  // The four bytes skipped are those two purple ids, at two bytes apiece.
  const int 装备 = reply.skip(4).i16();
  const std::tuple 常驻{reply.skip(4).i16(), reply.u8(), reply.u8()};
  const std::tuple 各池保底{读取保底(reply), 读取保底(reply), 读取保底(reply)};

  活动S怪兽ID = 怪兽;
  活动S装备ID = 装备;
  std::tie(常驻累计抽卡次数, 常驻新手情况, 常驻十连八折次数) = 常驻;
  std::tie(常驻保底, 怪兽UP保底, 装备UP保底) = 各池保底;
  return true;
}

bool 读取卡池信息接口() { return 读取卡池信息返回处理(服务器请求C::提交byte(Frame(103, 62).u8(0))); }

bool 读取卡池信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  // One section is a one-byte count followed by that many ids; the reply holds gold, purple and
  // blue in turn.
  const auto 一档 = [&] { return reply.list(reply.u8(), &Reply::i16); };
  std::tie(常驻S卡池, 常驻A卡池, 常驻B卡池) = std::tuple{一档(), 一档(), 一档()};
  读取过卡池信息 = true;
  return true;
}

bool 抽卡接口(卡池 池, bool 十连) {
  const int 子命令 = 池 == 卡池::常驻 ? 9 : 池 == 卡池::灵兽UP ? 10 : 11;
  return 抽卡返回处理(池, 服务器请求C::提交byte(Frame(103, 子命令).u8(十连).u8(0)));
}

bool 抽卡返回处理(卡池 池, Reply reply) {
  // This status is tested before the general check so that the player hears about the tokens and
  // not about the network.
  if (池 == 卡池::常驻 && reply.status() == 蓝心不足) return 失败("剩余蓝心不足!");
  if (!回复成功(reply, "网络波动,捕捉未成功,请稍后重试!")) return false;
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 剩余抽卡令 = reply.i32();
  const auto 新保底 = 读取保底(reply);
  auto 新结果 = reply.list(reply.u8(), 读取结果);
  读取结果之后(池, reply);

  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  背包config::修改物品数量(抽卡令(池), 剩余抽卡令);
  卡池保底(池) = 新保底;
  抽卡结果加入背包();  // A draw made before the last one's reveal ended still counts.
  // Replaces the old results, which is why they had to be credited in the line above.
  抽卡结果 = std::move(新结果);
  结果待入账 = true;
  return true;
}

void 抽卡结果加入背包() {
  // Lowers the flag before crediting, so a result that fails is not credited again by a later
  // call.
  if (!std::exchange(结果待入账, false)) return;
  // A new disciple needs its growth row from the server. If that fails, the other results still count.
  for (const auto& 一项 : 抽卡结果) engine::guarded("crediting a catch", [&] { 入账(一项); });
}

bool 购买抽卡令(int 道具ID, int 数量) {
  const auto 请求 = Frame(247).u8(道具ID == 金心 ? 金心商品 : 蓝心商品).i16(数量).i16(0);
  return 商贾购买返回处理(服务器请求C::提交byte(请求), 道具ID, 数量);
}

bool 商贾购买返回处理(Reply reply, int 道具ID, int 数量) {
  if (!回复成功(reply, 静默)) return false;
  // The two balances come in the opposite order to those in a draw's reply.
  const int 金叶子 = reply.i32();
  const int 元宝 = reply.i32();

  资源管理器::更新金叶子(金叶子);
  资源管理器::更新元宝(元宝);
  // The handler reads no token count from the reply, so the quantity that was asked for is added.
  背包config::物品放入背包(道具ID, 数量);
  toast("购买成功");
  return true;
}

}  // namespace 抽卡数据
