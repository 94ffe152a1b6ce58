/*
 * Holds the replies that fill the shared lineup state, and answers questions about who stands
 * where. Each read sends a frame, waits for the reply and passes it to a handler, which returns
 * false before touching any state if the server refused. The handlers take fields strictly in wire
 * order. After a change, 变阵处理 marks what has gone stale, so that later views read it again, and
 * fetches the panel values at once.
 */
#include "battle/lineup/lineup_store.h"

#include <algorithm>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"

namespace 阵容数据 {
namespace {

using 服务器请求C::提交byte;

// Reads Count values one after another into an array. std::invoke lets the reader be either a
// Reply member such as &Reply::i16 or a function such as 读取穿戴.
template <std::size_t Count = 槽位数, class Read>
auto 逐位读取(Reply& reply, Read read) {
  std::array<std::invoke_result_t<Read, Reply&>, Count> 各位{};
  for (auto& 位 : 各位) 位 = std::invoke(read, reply);
  return 各位;
}

// The braces guarantee evaluation from left to right, so the ids are read in the order of the
// struct's fields. Changing the field order would change what each id means.
阵容装备武功Data 读取穿戴(Reply& r) { return {r.i64(), r.i64(), r.i64(), 逐位读取<4>(r, &Reply::i64), r.i64()}; }

弟子面板属性 读取面板(Reply& r) {
  return {r.i32(), r.i32(), r.i32(), r.i32(), r.i32(), r.i32(), r.i32(), r.i32(), r.i32(), r.i32()};
}

bool 阵容弟子面板数据返回处理(Reply reply) {
  if (!回复成功(reply, "阵容灵兽面板数据获取失败!")) return false;
  constexpr int 记录数 = 6;  // One fewer than there are slots.
  std::vector<std::pair<int, 弟子面板属性>> 列表;
  // A zero id has no panel values after it. Reading ten numbers there would shift every later
  // record.
  for (int i = 0; i < 记录数; ++i)
    if (const int id = reply.i16(); id != 0) 列表.emplace_back(id, 读取面板(reply));

  // Every disciple is found before any is written.
  std::vector<std::pair<弟子newData*, 弟子面板属性>> 写入;
  for (const auto& [id, 面板] : 列表) 写入.emplace_back(&新弟子数据C::已拥有弟子(id), 面板);
  // The cast assigns the panel part alone and leaves the rest of the disciple as it was.
  for (const auto& [弟子, 面板] : 写入) static_cast<弟子面板属性&>(*弟子) = 面板;
  return true;
}

bool 阳七星信息返回处理(Reply reply) {
  if (!回复成功(reply, "阳七星信息获取失败!")) return false;
  写入阳七星(reply, true);
  return true;
}

bool 阴七星信息返回处理(Reply reply) {
  if (!回复成功(reply, "阴七星信息获取失败!")) return false;
  写入阴七星(reply);
  return true;
}

bool 获取经验位信息返回处理(Reply reply) {
  if (!回复成功(reply, "获取经验位信息失败!")) return false;
  // Kept aside until the six codes have been read, so the two stored values change together.
  const int 解锁情况 = reply.u8();
  经验位阵容序号 = 逐位读取<6>(reply, &Reply::u8);
  经验位功能解锁情况 = 解锁情况;
  return true;
}

void 缘分需重读(int id) {
  // An id that finds no disciple is passed over, which lets callers hand in whole arrays with
  // their empty slots.
  if (const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(id)) 弟子->获取过缘分激活情况 = false;
}

// 0 for a code that names no slot.
int 经验位弟子(int 序号) {
  // Codes 1 to 7 give lineup slots 0 to 6, and 10 to 16 give yang slots 0 to 6. So 3 is lineup
  // slot 2 and 12 is yang slot 2, while 0, 8, 9 and 17 give 0.
  if (序号 >= 1 && 序号 <= 槽位数) return 阵容ID数组.at(序号 - 1);
  const int 阳位 = 序号 - 阳七星起始位置;
  return 阳位 >= 0 && 阳位 < 槽位数 ? 阳七星ID数组.at(阳位) : 0;
}

}  // namespace

bool 阵容信息返回处理(Reply reply) {
  if (!回复成功(reply, "阵容信息获取失败!", 静默)) return false;
  const auto 弟子 = 逐位读取(reply, &Reply::i16);
  const auto 穿戴 = 逐位读取(reply, 读取穿戴);

  阵容ID数组 = 弟子;
  阵容装备武功Ary = 穿戴;
  // The qi is not in this reply. Clearing it also clears 已读取, so each slot reads its qi again when
  // next needed.
  阵容真气Ary = {};
  return true;
}

void 写入阳七星(Reply& reply, bool 含强化数据) {
  const auto 弟子 = 逐位读取(reply, &Reply::u16);
  const auto [攻, 防, 血, 内] = 逐位读取<4>(reply, &Reply::i32);
  const auto 加成 = 逐位读取(reply, &Reply::i32);
  // A block without the coefficients keeps the present ones. The flag must match the reply, or the
  // reads run past the block's end.
  const auto 系数 = 含强化数据 ? 逐位读取(reply, &Reply::u8) : 阳七星_加成系数;
  const auto 免费次数 = 含强化数据 ? 逐位读取(reply, &Reply::u8) : 阳七星_加成强化免费次数;

  阳七星ID数组 = 弟子;
  阳七星_攻 = 攻;
  阳七星_防 = 防;
  阳七星_血 = 血;
  阳七星_内 = 内;
  阳七星_各号位加成 = 加成;
  阳七星_加成系数 = 系数;
  阳七星_加成强化免费次数 = 免费次数;
}

void 写入阴七星(Reply& reply) { 阴七星ID数组 = 逐位读取(reply, &Reply::u16); }

bool 向服务器读取阵容信息() { return 阵容信息返回处理(提交byte(Frame(140).u8(0))); }
bool 向服务器读取阵容弟子面板数据() { return 阵容弟子面板数据返回处理(提交byte(Frame(238).u8(0))); }
bool 向服务器读取阳七星信息() { return 阳七星信息返回处理(提交byte(Frame(197).u8(0))); }
bool 向服务器读取阴七星信息() { return 阴七星信息返回处理(提交byte(Frame(255, 174).u8(0))); }
bool 获取经验位信息接口() { return 获取经验位信息返回处理(提交byte(Frame(255, 129).u8(0))); }

void 变阵处理() {
  for (int 槽位 = 0; 槽位 < 槽位数; ++槽位) {
    if (阵容ID数组.at(槽位) < 1) continue;
    // Only the mark is cleared; the old ids stay in place until the slot is read again.
    阵容真气Ary.at(槽位).已读取 = false;
    缘分需重读(阵容ID数组.at(槽位));
  }
  std::ranges::for_each(阳七星ID数组, 缘分需重读);
  需要重新读取阳七星数据 = true;
  向服务器读取阵容弟子面板数据();
}

std::vector<int> 获取经验位阵容组() {
  // Empty slots are not filtered out in either case, so the result can hold values that name no
  // disciple.
  if (经验位功能解锁情况 == 0) return {阵容ID数组.begin(), 阵容ID数组.end()};
  std::vector<int> 弟子;
  for (const int 序号 : 经验位阵容序号) 弟子.push_back(经验位弟子(序号));
  return 弟子;
}

int 获取当前上阵人数() {
  return static_cast<int>(std::ranges::count_if(阵容ID数组, [](int id) { return id > 0; }));
}

bool 弟子上阵中(int id) { return std::ranges::count(阵容ID数组, id) > 0; }

// Searches the lineup, then yang, then yin: yang index 2 gives 12 and yin index 0 gives 20. Pass a
// real disciple's id, since 0 or 44 would match an unfilled seven-star slot.
int 获取弟子阵容位置(int id) {
  for (const auto& [起始, 各位] :
       {std::pair{0, &阵容ID数组}, {阳七星起始位置, &阳七星ID数组}, {阴七星起始位置, &阴七星ID数组}})
    if (const auto found = std::ranges::find(*各位, id); found != 各位->end())
      return 起始 + static_cast<int>(found - 各位->begin());
  return 不在阵中;
}

}  // namespace 阵容数据
