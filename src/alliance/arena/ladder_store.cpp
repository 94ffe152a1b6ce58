/*
 * Exchanges the points ladder's data with the server. Each request function submits a frame and
 * passes the reply to its handler, which reads the fields in the order they were sent and updates
 * the shared variables that the screen paints from.
 */
#include "alliance/arena/ladder_store.h"

#include "alliance/arena/ladder_goods.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/robot_names.h"
#include "engine/markup.h"
#include "shell/player/resources.h"

namespace 积分论剑数据 {
namespace {

std::vector<积分论剑Data> 读取排行榜(Reply& reply, bool 跨服) {
  int 排名 = 0;
  return reply.list(reply.u8(), [&](Reply& in) {
    // Braces evaluate from left to right, so the fields are read in the order written here, which
    // must stay the reply's.
    积分论剑Data 行{.门派名字 = in.text8(), .排名 = ++排名, .等级 = in.u8(), .积分 = in.i32(), .头像ID = in.i16()};
    if (跨服) 行.区 = in.u8();
    行.门派ID = in.i64();
    行.VIP等级 = in.u8();
    return 行;
  });
}

积分论剑Data 读取挑战人(Reply& in) {
  积分论剑Data 对手;
  对手.机器人序号 = in.i16();
  对手.门派名字 = in.text8();
  对手.等级 = in.u8();
  对手.积分 = in.i32();
  对手.区 = in.u8();
  对手.门派ID = in.i64();
  对手.头像ID = in.i16();
  对手.VIP等级 = in.u8();
  return 对手;
}

bool 挑战人列表返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  挑战人列表 = reply.list(挑战人数, 读取挑战人);
  return true;
}

// Both shops answer an exchange alike.
bool 兑换返回处理(Reply reply, 论剑商店Data& 商品) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return false;
  const 奖励展示Data 奖励{reply.u8(), reply.i16(), reply.i32()};
  const int 新商店积分 = reply.i32();

  商店积分 = 新商店积分;
  ++商品.已兑换次数;
  UIManager::instance->通用奖励弹出({奖励});
  return true;
}

}  // namespace

std::string 积分论剑Data::显示名字() const {
  const auto& 名字表 = GameConfig::论剑机器人名字;
  // Real players have to branch off first, as a negative number gives no valid index. With 100
  // names, robot 205 would take name 5.
  return 机器人序号 < 0 ? engine::literal(门派名字) : 名字表.at(机器人序号 % 名字表.size());
}

void 向服务器读取论剑信息() { 论剑信息返回处理(服务器请求C::提交byte(Frame(255, 9).u8(0))); }

void 论剑信息返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  const std::tuple 战绩{reply.i16(), reply.i16(), reply.i32(), reply.i32()};
  // The cross-server board comes first, and its rows carry an extra byte for 区; mixing up the
  // order or the flag would misread everything after it.
  auto 跨服 = 读取排行榜(reply, true);
  本服排行榜 = 读取排行榜(reply, false);
  跨服排行榜 = std::move(跨服);
  std::tie(跨服排名, 本服排名, 论剑积分, 商店积分) = 战绩;
}

bool 获取挑战人列表接口() { return 挑战人列表返回处理(服务器请求C::提交byte(Frame(103, 49).u8(0))); }

bool 刷新挑战人列表接口() {
  if (!挑战人列表返回处理(服务器请求C::提交byte(Frame(103, 50).u8(0)))) return false;
  // Deducted only once the new list is in, so a failed refresh takes nothing here.
  资源管理器::消耗金叶子与元宝(1);
  return true;
}

bool 向服务器读取论剑商店信息() { return 论剑商店信息返回处理(服务器请求C::提交byte(Frame(103, 52).u8(0))); }

bool 论剑商店信息返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  // One count per good, in key order, the regular shop first: 0 to 6 belong to 论剑商店Dic, 7 to 14 to
  // 论剑成就Dic. Both must be filled beforehand, as their sizes set how many are read.
  const auto 次数 = reply.list(engine::count(论剑商店Dic) + engine::count(论剑成就Dic), &Reply::i16);
  for (int i = 0; auto* 商店 : {&论剑商店Dic, &论剑成就Dic}) {
    for (auto& [_, 商品] : *商店) 商品.已兑换次数 = 次数.at(i++);
  }
  return true;
}

bool 商品兑换接口(int 兑换序号) {
  return 商品兑换返回处理(服务器请求C::提交byte(Frame(103, 53).u8(兑换序号).u8(0)), 兑换序号);
}

bool 商品兑换返回处理(Reply reply, int 兑换序号) { return 兑换返回处理(std::move(reply), 论剑商店Dic.at(兑换序号)); }

bool 成就商品兑换接口(int 兑换序号) {
  return 成就商品兑换返回处理(服务器请求C::提交byte(Frame(103, 54).u8(兑换序号).u8(0)), 兑换序号);
}

bool 成就商品兑换返回处理(Reply reply, int 兑换序号) {
  return 兑换返回处理(std::move(reply), 论剑成就Dic.at(兑换序号));
}

}  // namespace 积分论剑数据
