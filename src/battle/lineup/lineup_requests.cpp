/*
 * Builds each lineup request, sends it, and has a reply handler copy an accepted outcome into the
 * client's stores. A missing or refused answer returns before anything is written. Depending on
 * the request, the handler takes the new values from the reply, empties a slot or reads the lineup
 * again. Where 变阵处理 is called it comes last, so that it runs on the updated arrays.
 */
#include "battle/lineup/lineup_requests.h"

#include "alliance/tokens/token_store.h"
#include "battle/lineup/slot_requests.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "qi/qi_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace 阵容请求 {
namespace {

using namespace 阵容数据;
using 服务器请求C::提交byte;

// A join answered with this status carries two slot numbers instead of a disciple id and its arts.
constexpr int 互换状态 = 2;

// For replies that did not succeed: it tells silence from refusal, so that the screen can word
// them differently.
结果 未办成(const Reply& reply) { return reply.missing() ? 结果::无回复 : 结果::被拒绝; }

// The lists say which slot wears each item, and that has changed on the server.
void 穿戴物需重读() {
  新装备数据C::需要重新读取装备list = true;
  武功数据C::需要重新读取武功list = true;
  真气数据::需要读取真气列表 = true;
  联盟令牌数据::需要重新读取令牌 = true;
}

// Writes a slot number into the records of the equipment, arts and token in this set. Qi is not
// among them, so 互换 marks that list for rereading.
void 标记所穿(const 阵容装备武功Data& 穿戴, int 位置) {
  for (const auto id : {穿戴.武器唯一ID, 穿戴.衣服唯一ID, 穿戴.饰品唯一ID}) 标记装备(id, 位置);
  for (int 槽位 = 0; 槽位 < 可换武功数; ++槽位) 标记武功(穿戴.武功槽位id.at(槽位), 位置);
  // An empty token place holds 0 and has no record to write to, so it is skipped.
  if (穿戴.令牌唯一ID > 0) 联盟令牌数据::通过唯一ID获取令牌(穿戴.令牌唯一ID)->装备的阵容位置 = 位置;
}

void 互换(int 甲, int 乙) {
  // Each set is marked with the other slot: with 甲 2 and 乙 5, what slot 2 wore is marked 5. The
  // array itself is put right by the read below.
  const auto 甲穿戴 = 阵容装备武功Ary.at(甲), 乙穿戴 = 阵容装备武功Ary.at(乙);
  标记所穿(甲穿戴, 乙);
  标记所穿(乙穿戴, 甲);
  真气数据::需要读取真气列表 = true;  // Which qi the two slots wear may not be known here.
  向服务器读取阵容信息();
  变阵处理();
}

结果 互换返回处理(Reply reply) {
  // Two statements fix the reading order; as arguments of one call, the two reads could run in
  // either order.
  const int 甲 = reply.u8();
  const int 乙 = reply.u8();
  互换(甲, 乙);
  return 结果::已互换;
}

结果 阵容换位返回处理(const Reply& reply, int 甲, int 乙) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  互换(甲, 乙);
  return 结果::成功;
}

结果 上阵弟子返回处理(Reply reply, int 位置, bool 接受互换) {
  // Tested before the success check, which counts this status as a failure.
  if (接受互换 && reply.status() == 互换状态) return 互换返回处理(reply);
  if (!回复成功(reply, 静默)) return 未办成(reply);
  const int 弟子ID = reply.u16();
  const auto 武功 = reply.list(可换武功数, &Reply::i64);

  阵容ID数组.at(位置) = 弟子ID;
  auto& 槽位 = 阵容装备武功Ary.at(位置).武功槽位id;
  // The newcomer may not have opened the third place.
  if (武功.at(闭关武功槽位) == 0) 标记武功(槽位.at(闭关武功槽位), owned::未穿戴);
  // Only the arts are replaced. The equipment and token in the same record stay with the slot,
  // whoever stands in it.
  std::ranges::copy(武功, 槽位.begin());
  变阵处理();
  return 结果::成功;
}

结果 下阵弟子返回处理(const Reply& reply, int 位置) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  阵容ID数组.at(位置) = 0;
  // The slot is emptied of gear, arts and qi together with its disciple, so the item lists that
  // still name it must be read again.
  阵容装备武功Ary.at(位置) = {};
  阵容真气Ary.at(位置) = {};
  穿戴物需重读();
  变阵处理();
  return 结果::成功;
}

结果 布阵返回处理(const Reply& reply) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  // The reply carries the lineup itself, so no second request is needed, unlike after a swap.
  阵容信息返回处理(reply);
  穿戴物需重读();
  变阵处理();
  return 结果::成功;
}

结果 阳七星上阵弟子返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  写入阳七星(reply, false);
  return 结果::成功;
}

结果 阴七星上阵弟子返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  写入阴七星(reply);
  return 结果::成功;
}

结果 解锁阳七星返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  // The byte names the slot that the server opened; 七星空位 marks it as open with nobody in it.
  阳七星ID数组.at(reply.u8()) = 七星空位;
  // This handler reads no remaining count from the reply, so the one item paid is subtracted here.
  背包config::消耗物品(七星令, 1);
  return 结果::成功;
}

结果 解锁阴七星返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  // The slot comes before the count in the reply, so it is read first.
  const int 位置 = reply.u8();
  const int 剩余 = reply.i32();

  阴七星ID数组.at(位置) = 七星空位;
  // The server has sent the count left, so it is set and not subtracted.
  背包config::修改物品数量(七星令, 剩余);
  return 结果::成功;
}

结果 强化阳七星返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  写入阳七星(reply, true);
  背包config::消耗物品(七星令, 1);
  变阵处理();
  return 结果::成功;
}

// Serves both unlocking and setting, whose replies are read alike: the codes first, then 广告积分.
// Either success means that the feature is unlocked.
结果 经验位返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return 未办成(reply);
  const auto 序号 = reply.list(std::ssize(经验位阵容序号), &Reply::u8);
  资源管理器::广告积分 = reply.i32();
  std::ranges::copy(序号, 经验位阵容序号.begin());
  经验位功能解锁情况 = 1;
  return 结果::成功;
}

}  // namespace

结果 向服务器发送上阵弟子(int 弟子ID, int 位置, bool 接受互换) {
  return 上阵弟子返回处理(提交byte(Frame(139).i16(弟子ID).u8(位置).u8(0)), 位置, 接受互换);
}

结果 向服务器发送下阵(int 位置) { return 下阵弟子返回处理(提交byte(Frame(103, 38).u8(位置).u8(0)), 位置); }

// Byte i is the target of slot i, so 2, 1, 0, 3, 4, 5 exchanges the first and third slots.
结果 向服务器发送布阵(const std::array<int, 出战位数>& 新位置) {
  Frame 请求(103, 36);
  for (const int 位置 : 新位置) 请求.u8(位置);
  return 布阵返回处理(提交byte(请求.u8(0)));
}

结果 向服务器发送阵容换位(int 甲, int 乙) {
  // The handler reads no slots from this reply, so the requested ones are passed on to it.
  return 阵容换位返回处理(提交byte(Frame(255, 60).u8(甲).u8(乙).u8(0)), 甲, 乙);
}

结果 向服务器发送阳七星上阵弟子(int 弟子ID, int 位置) {
  return 阳七星上阵弟子返回处理(提交byte(Frame(198).i16(弟子ID).u8(位置).u8(0)));
}

结果 向服务器发送阴七星上阵弟子(int 弟子ID, int 位置) {
  return 阴七星上阵弟子返回处理(提交byte(Frame(255, 175).i16(弟子ID).u8(位置).u8(0)));
}

结果 向服务器发送解锁阳七星() { return 解锁阳七星返回处理(提交byte(Frame(254).u8(0))); }
结果 向服务器发送解锁阴七星() { return 解锁阴七星返回处理(提交byte(Frame(255, 176).u8(0))); }
结果 向服务器发送强化阳七星(int 位置) { return 强化阳七星返回处理(提交byte(Frame(255, 101).u8(位置).u8(0))); }

结果 解锁经验位功能接口() { return 经验位返回处理(提交byte(Frame(255, 130).u8(0))); }

结果 设置经验位接口(const std::vector<int>& 序号) {
  Frame 请求(255, 131);
  for (const int 位置 : 序号) 请求.u8(位置);
  return 经验位返回处理(提交byte(请求.u8(0)));
}

}  // namespace 阵容请求
