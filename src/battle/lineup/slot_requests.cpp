/*
 * Sends the changes to what a slot wears and mirrors each accepted one locally. Every request
 * waits for its reply, and its handler leaves all state alone on a refusal. On success the same
 * fact is written twice, in the slot's record and in the item's own wearer mark, and the two must
 * stay in step. Changes to gear, arts, qi and tokens then end in 变阵处理, which refreshes the panel
 * values and marks the qi unread.
 */
#include "battle/lineup/slot_requests.h"

#include <utility>

#include "alliance/tokens/token_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/manuals/older_manual_store.h"
#include "qi/qi_store.h"

namespace 阵容请求 {
namespace {

using namespace 阵容数据;
using owned::未穿戴;
using 服务器请求C::提交byte;

std::int64_t& 所穿武功(int 位置, int 槽位) { return 阵容装备武功Ary.at(位置).武功槽位id.at(槽位); }
std::int64_t& 所穿真气(int 位置, int 槽位) { return 阵容真气Ary.at(位置).真气id.at(槽位); }

// Does nothing for a null pointer or an id below 1, so the former content of an empty place can be
// passed in unchecked.
void 标记(const auto& 物品, int 位置) {
  if (物品 && 物品->唯一ID > 0) 物品->装备的阵容位置 = 位置;
}

// In each of these the former item is unmarked before the chosen one is marked, since the two may be the same.

bool 穿装备返回处理(const Reply& reply, int 位置, 装备品种 品种, 装备newData& 装备) {
  if (!回复成功(reply, 静默)) return false;
  // A piece worn elsewhere leaves its old slot first. Say piece 7 moves from slot 2 to slot 0,
  // where piece 5 sits: slot 2 becomes 0, slot 0 becomes 7, piece 5 is unmarked and piece 7 is
  // marked 0.
  if (装备.已穿戴()) 所穿装备(装备.装备的阵容位置, 品种) = 0;
  // std::exchange stores the new id and hands back the former one. If the piece was already here,
  // the line above left 0, and nothing is unmarked.
  标记装备(std::exchange(所穿装备(位置, 品种), 装备.唯一ID), 未穿戴);
  装备.装备的阵容位置 = 位置;
  变阵处理();
  return true;
}

bool 卸下装备返回处理(const Reply& reply, int 位置, 装备品种 品种) {
  if (!回复成功(reply, 静默)) return false;
  标记装备(std::exchange(所穿装备(位置, 品种), 0), 未穿戴);
  变阵处理();
  return true;
}

bool 穿武功返回处理(const Reply& reply, int 位置, int 槽位, 武功运行Data& 武功) {
  if (!回复成功(reply, 静默)) return false;
  // By its id, because the list of arts may not say in which place of its slot an art sits.
  for (auto& 穿戴 : 阵容装备武功Ary) std::ranges::replace(穿戴.武功槽位id, 武功.唯一ID, 0);
  // If the art already sat in this very place, the loop has just cleared it, so the former id is
  // 0.
  标记武功(std::exchange(所穿武功(位置, 槽位), 武功.唯一ID), 未穿戴);
  武功.装备的阵容位置 = 位置;
  武功.装备的槽位 = 槽位;
  变阵处理();
  return true;
}

bool 卸下武功返回处理(const Reply& reply, int 位置, int 槽位) {
  if (!回复成功(reply, 静默)) return false;
  const auto 武功 = 武功数据C::根据唯一ID获得一个武功data(std::exchange(所穿武功(位置, 槽位), 0));
  武功->装备的阵容位置 = 未穿戴;
  // 0 is also the first place's index, so this field means something only while 装备的阵容位置 names a
  // slot.
  武功->装备的槽位 = 0;
  变阵处理();
  return true;
}

bool 获取当前阵容真气返回处理(Reply reply, int 位置) {
  if (!回复成功(reply, 静默)) return false;
  // Filled on the side and stored whole, so 已读取 is never set beside a half-read list.
  阵容真气Data 真气{.已读取 = true};
  for (auto& id : 真气.真气id) id = reply.i64();
  阵容真气Ary.at(位置) = 真气;
  return true;
}

bool 穿真气返回处理(const Reply& reply, int 位置, int 槽位, 真气运行Data& 真气) {
  if (!回复成功(reply, 静默)) return false;
  // No other slot is cleared here, so the chosen qi must not be worn elsewhere; 装备真气 refuses one
  // that is.
  标记(真气数据::根据ID获取真气(std::exchange(所穿真气(位置, 槽位), 真气.唯一ID)), 未穿戴);
  真气.装备的阵容位置 = 位置;
  变阵处理();
  return true;
}

bool 卸下真气返回处理(const Reply& reply, int 位置, int 槽位) {
  if (!回复成功(reply, 静默)) return false;
  标记(真气数据::根据ID获取真气(std::exchange(所穿真气(位置, 槽位), 0)), 未穿戴);
  变阵处理();
  return true;
}

bool 穿令牌返回处理(const Reply& reply, int 位置, std::int64_t 令牌id) {
  if (!回复成功(reply, 静默)) return false;
  标记(联盟令牌数据::通过唯一ID获取令牌(阵容装备武功Ary.at(位置).令牌唯一ID), 未穿戴);
  标记(联盟令牌数据::通过唯一ID获取令牌(令牌id), 位置);
  // The token is removed from whichever slot held it before it is recorded below. In the other
  // order this loop would wipe the new entry too.
  for (auto& 穿戴 : 阵容装备武功Ary) {
    if (穿戴.令牌唯一ID == 令牌id) 穿戴.令牌唯一ID = 0;
  }
  阵容装备武功Ary.at(位置).令牌唯一ID = 令牌id;
  变阵处理();
  return true;
}

bool 卸下令牌返回处理(const Reply& reply, int 位置) {
  if (!回复成功(reply, 静默)) return false;
  标记(联盟令牌数据::通过唯一ID获取令牌(std::exchange(阵容装备武功Ary.at(位置).令牌唯一ID, 0)), 未穿戴);
  变阵处理();
  return true;
}

Reply 装武功秘诀返回处理(Reply reply, 武功运行Data& 武功, int 秘诀槽位, std::int64_t 秘诀id) {
  if (!回复成功(reply, 静默)) return reply;
  武功.秘诀唯一ID.at(秘诀槽位) = 秘诀id;
  // The art records the id in any case; the link back is written only when the id finds a manual.
  if (const auto 秘诀 = 秘诀管理器::根据唯一ID获得一个秘诀data(秘诀id)) 秘诀->装备武功唯一ID = 武功.唯一ID;
  return reply;
}

}  // namespace

// Returns a reference, so callers both read and overwrite the field through it. Any kind other
// than weapon or clothes yields the accessory.
std::int64_t& 所穿装备(int 位置, 装备品种 品种) {
  auto& 穿戴 = 阵容装备武功Ary.at(位置);
  if (品种 == 装备品种::武器) return 穿戴.武器唯一ID;
  return 品种 == 装备品种::衣服 ? 穿戴.衣服唯一ID : 穿戴.饰品唯一ID;
}

void 标记装备(std::int64_t 唯一ID, int 位置) { 标记(新装备数据C::根据唯一ID获取装备(唯一ID), 位置); }
void 标记武功(std::int64_t 唯一ID, int 位置) { 标记(武功数据C::通过唯一ID返回武功运行Data(唯一ID), 位置); }

// Slots hold unique ids while 武功ID names the art itself, so each worn id is translated first and
// two copies of one art count as the same.
bool 判断其它槽位是否有相同武功(int 位置, int 武功ID, int 槽位) {
  // Only places 0 to 2 take part. For place 1 the arts in 0 and 2 are compared, and for place 3
  // the answer is false at once.
  if (槽位 < 0 || 槽位 >= 可换武功数) return false;
  for (int 其它 = 0; 其它 < 可换武功数; ++其它) {
    const auto id = 所穿武功(位置, 其它);
    if (其它 != 槽位 && id > 0 && 武功数据C::根据武功唯一IDGet武功id(id) == 武功ID) return true;
  }
  return false;
}

bool 向服务器发送穿装备(int 位置, 装备品种 品种, 装备newData& 装备) {
  return 穿装备返回处理(提交byte(Frame(195).u8(位置).i64(装备.唯一ID).u8(0)), 位置, 品种, 装备);
}

bool 向服务器发送卸下装备(int 位置, 装备品种 品种) {
  return 卸下装备返回处理(提交byte(Frame(103, 48).u8(位置).u8(static_cast<int>(品种)).u8(0)), 位置, 品种);
}

bool 向服务器发送穿武功(int 位置, int 槽位, 武功运行Data& 武功) {
  return 穿武功返回处理(提交byte(Frame(196).u8(位置).i64(武功.唯一ID).u8(槽位).u8(0)), 位置, 槽位, 武功);
}

bool 向服务器发送卸下武功(int 位置, int 槽位) {
  return 卸下武功返回处理(提交byte(Frame(255, 67).u8(位置).u8(槽位).u8(0)), 位置, 槽位);
}

bool 向服务器获取当前阵容真气(int 位置) {
  return 获取当前阵容真气返回处理(提交byte(Frame(255, 27).u8(位置).u8(0)), 位置);
}

// Here alone the lineup slot comes last, and no zero follows.
bool 向服务器发送穿真气(int 位置, int 槽位, 真气运行Data& 真气) {
  return 穿真气返回处理(提交byte(Frame(255, 28).i64(真气.唯一ID).u8(槽位).u8(位置)), 位置, 槽位, 真气);
}

bool 向服务器发送卸下真气(int 位置, int 槽位) {
  return 卸下真气返回处理(提交byte(Frame(255, 29).u8(位置).u8(槽位).u8(0)), 位置, 槽位);
}

bool 向服务器发送穿令牌(int 位置, std::int64_t 令牌id) {
  return 穿令牌返回处理(提交byte(Frame(255, 237).u8(位置).i64(令牌id).u8(0)), 位置, 令牌id);
}

// This frame closes with a 16-bit zero, where the other removals send an 8-bit one.
bool 向服务器发送卸下令牌(int 位置) { return 卸下令牌返回处理(提交byte(Frame(255, 238).u8(位置).i16(0)), 位置); }

// The server tells this from joining the lineup by its length.
Reply 向服务器发送装武功秘诀(武功运行Data& 武功, int 秘诀槽位, std::int64_t 秘诀id) {
  return 装武功秘诀返回处理(提交byte(Frame(139).i64(武功.唯一ID).i64(秘诀id)), 武功, 秘诀槽位, 秘诀id);
}

}  // namespace 阵容请求
