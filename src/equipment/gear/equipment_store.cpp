/*
 * Holds the owned equipment and the fragment stacks, and exchanges both with the server. Equipment
 * counts may reread the list when the flag is up, and row lookups then index the same filtered
 * views without reading. Gained pieces are only noted and arrive with a later reread, while
 * fragment stacks are changed in place. Composing joins the two: it sets the stack to what the
 * server says is left and notes the new piece.
 */
#include "equipment/gear/equipment_store.h"

#include <tuple>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "engine/checked.h"

namespace 新装备数据C {
namespace {

NextPage 装备列表返回处理(Reply reply, 装备列表& 已读) {
  if (!回复成功(reply, 静默)) return NextPage::failed();
  const int 下一页 = owned::readPage(reply, 已读);
  // Any page number but 0 asks for another page.
  return 下一页 != 0 ? NextPage::at(下一页) : NextPage::none();
}

bool 已抽出装备列表返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,请稍后重试")) return false;
  已获得装备列表 = owned::readKinds(reply);
  return true;
}

void 指定装备数值属性返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,请稍后重试", 网络波动提示)) return;
  const int id = reply.i16();
  const int 初始数值 = reply.i32();
  const int 成长数值 = reply.i32();
  GameConfig::添加装备数值配置项(std::to_string(id), 初始数值, 成长数值);
}

struct 种类数量 {
  int id;
  int 数量;
};

std::vector<种类数量> 读取种类数量(Reply& reply) {
  // The count is read before list() starts on the entries, and the braces keep each entry's id
  // ahead of its number.
  return reply.list(reply.i32(), [](Reply& 行) { return 种类数量{行.u16(), 行.i32()}; });
}

bool 装备碎片返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  // The numbers are totals that replace the stacks' own, so reading the same reply twice does not
  // double them.
  for (const auto [id, 数量] : 读取种类数量(reply)) 更新装备碎片(id, 数量);
  return true;
}

void 白板装备列表返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  // Uses only the kinds: each is noted as obtained and the reread flag goes up, so the pieces
  // themselves come with the next read.
  for (const auto [id, 数量] : 读取种类数量(reply)) add一定数量装备(id, 数量);
}

bool 合成返回处理(Reply reply, int 当前合成id) {
  if (!回复成功(reply)) return false;
  const int 剩余 = reply.i32();

  toast("合成成功!");
  // Takes the server's remainder instead of subtracting here; a remainder of 0 removes the stack.
  更新装备碎片(当前合成id, 剩余);
  add装备(当前合成id);
  return true;
}

bool 向服务器发送合成(int id) { return 合成返回处理(服务器请求C::提交byte(Frame(187).i16(id).u8(0)), id); }

装备列表 某类装备(装备类型 类型) {
  return owned::where(拥有装备List, [&](const 装备newData& 装备) { return 装备.主属性() == 类型; });
}

装备列表 拥有武器list() { return 某类装备(装备类型::武器); }
装备列表 拥有衣服list() { return 某类装备(装备类型::衣服); }
装备列表 拥有饰品list() { return 某类装备(装备类型::饰品); }
装备列表 可熔炼装备list() { return owned::where(拥有装备List, std::not_fn(&装备newData::已穿戴)); }

// Without a piece waiting to advance, nothing qualifies. Otherwise it must be another piece of the
// same kind, not already chosen, unworn, without tiers and of level 1 at most. Choosing a piece
// therefore takes it out of the list, and the rows after it move up.
bool 可供进阶消耗(const 装备newData& 装备) {
  if (!待进阶装备 || 装备.Id != 待进阶装备->Id || 装备.唯一ID == 待进阶装备->唯一ID) return false;
  if (std::ranges::count(消耗的装备List, 装备.唯一ID) > 0) return false;
  return 装备.等级 <= 1 && 装备.进阶等级 <= 0 && !装备.已穿戴();
}

装备列表 进阶可消耗list() { return owned::where(拥有装备List, 可供进阶消耗); }

// The view is passed as a function so that it filters the list after the refresh, not before.
int 最新数量(装备列表 (*视图)()) {
  需要重新读取装备list.refresh([] { return 向服务器读取装备列表(); });
  return engine::count(视图());
}

bool CompareTo装备(const std::shared_ptr<装备newData>& a, const std::shared_ptr<装备newData>& b) {
  // Only the level is compared the other way round, so of two equal pieces at levels 10 and 20 the
  // second comes first.
  return std::tuple(a->装备的阵容位置, a->品质(), b->等级) < std::tuple(b->装备的阵容位置, b->品质(), a->等级);
}

std::shared_ptr<装备碎片newdata> 碎片堆(int id) {
  return owned::first(拥有装备碎片list, [&](const 装备碎片newdata& 堆) { return 堆.id == id; });
}

}  // namespace

bool 向服务器读取装备列表(int 读取序号) {
  const auto 请求 = [](int 页) { return Frame(148).i32(页).u8(0); };
  if (!owned::readAll(拥有装备List, 读取序号, 请求, 装备列表返回处理)) return 网络波动();
  // Row lookups go by position, so the order is settled as part of the read.
  装备排序方法();
  return true;
}

bool 向服务器读取已抽出装备列表() { return 已抽出装备列表返回处理(服务器请求C::提交byte(Frame(255, 58).u8(0))); }
bool 向服务器读取装备碎片列表() { return 装备碎片返回处理(服务器请求C::提交byte(Frame(186).u8(0))); }
void 向服务器读取白板装备列表() { 白板装备列表返回处理(服务器请求C::提交byte(Frame(147).u8(0).u8(0))); }

// On failure no value row is added, and the caller has to look the row up again to learn the
// outcome.
void 向服务器读取指定装备数值(int 装备ID) {
  指定装备数值属性返回处理(服务器请求C::提交byte(Frame(255, 81).i16(装备ID).u8(0)));
}

int 获得拥有装备数量() {
  return 最新数量([] { return 拥有装备List; });
}
int 获得拥有武器数量() { return 最新数量(拥有武器list); }
int 获得拥有衣服数量() { return 最新数量(拥有衣服list); }
int 获得拥有饰品数量() { return 最新数量(拥有饰品list); }
int 获得可熔炼装备数量() { return 最新数量(可熔炼装备list); }
int 获得进阶可消耗装备数量() { return 最新数量(进阶可消耗list); }

std::shared_ptr<装备newData> 根据序号获取装备(int 序号) { return owned::row(拥有装备List, 序号); }
std::shared_ptr<装备newData> 根据序号获取武器(int 序号) { return owned::row(拥有武器list(), 序号); }
std::shared_ptr<装备newData> 根据序号获取衣服(int 序号) { return owned::row(拥有衣服list(), 序号); }
std::shared_ptr<装备newData> 根据序号获取饰品(int 序号) { return owned::row(拥有饰品list(), 序号); }
std::shared_ptr<装备newData> 根据序号获取可熔炼装备(int 序号) { return owned::row(可熔炼装备list(), 序号); }
std::shared_ptr<装备newData> 根据序号获取进阶可消耗装备(int 序号) { return owned::row(进阶可消耗list(), 序号); }

std::shared_ptr<装备newData> 根据唯一ID获取装备(std::int64_t 唯一ID) {
  return owned::first(拥有装备List, [&](const 装备newData& 装备) { return 装备.唯一ID == 唯一ID; });
}

void add装备(int id) {
  需要重新读取装备list = true;
  owned::noteKind(已获得装备列表, id);
}

// The number is not needed, because the reread brings however many pieces there are.
void add一定数量装备(int id, int /*num*/) { add装备(id); }

// Matches the record itself, not its 唯一ID, so one uncultivated piece can go while the others that
// share its id stay.
void 删除装备(std::shared_ptr<装备newData> 装备) { std::erase(拥有装备List, 装备); }

void 删除培养过的装备(std::int64_t 唯一id) {
  std::erase_if(拥有装备List, [&](const auto& 装备) { return 装备->唯一ID == 唯一id; });
  // That took every uncultivated piece, and only the server knows which of them is really gone.
  if (唯一id == 装备newData::未培养) 需要重新读取装备list = true;
}

std::int64_t 返回装备赋值id() { return owned::nextId(拥有装备List); }

void 装备排序方法() { std::ranges::stable_sort(拥有装备List, CompareTo装备); }

int 获得拥有的装备碎片种数() { return engine::count(拥有装备碎片list); }
std::shared_ptr<装备碎片newdata> 根据序号装备碎片(int 序号) { return owned::row(拥有装备碎片list, 序号); }

int get装备碎片数量(int id) {
  const auto 堆 = 碎片堆(id);
  return 堆 ? 堆->数量 : 0;
}

// Adds to the stack in place, or starts a new one with num as its whole content.
void add装备碎片(int id, int num) {
  if (const auto 堆 = 碎片堆(id)) 堆->数量 += num;
  else 更新装备碎片(id, num);
}

void 更新装备碎片(int id, int num) {
  const auto 堆 = 碎片堆(id);
  if (!堆) 拥有装备碎片list.push_back(std::make_shared<装备碎片newdata>(id, num));
  else if (num < 1) std::erase(拥有装备碎片list, 堆);
  else 堆->数量 = num;
}

// Using 40 of 40 passes 0 on and removes the stack. A kind without a stack is ignored.
void use装备碎片(int id, int 数量) {
  if (const auto 堆 = 碎片堆(id)) 更新装备碎片(id, 堆->数量 - 数量);
}

// The result −1 stands both for no stack at all and for a stack that already has enough.
int 返回装备碎片相差数量(int id) {
  const auto 堆 = 碎片堆(id);
  return 堆 && 堆->数量 < 装备合成数量 ? 装备合成数量 - 堆->数量 : -1;
}

bool 判断是否可合成(int id) {
  const auto 堆 = 碎片堆(id);
  return 堆 && 堆->是否满足合成条件();
}

void 合成装备(int index) {
  // The id is taken before sending, because a success can remove the stack and shift the places
  // after it. An index past the end throws.
  const int id = 拥有装备碎片list.at(index)->id;
  if (判断是否可合成(id)) 向服务器发送合成(id);
  else toast("碎片不足！");
}

std::vector<ScrollData> 转化装备碎片List() {
  std::vector<ScrollData> 各行;
  // The id travels with the text, so a stack of 12 becomes its id and "×12".
  for (const auto& 堆 : 拥有装备碎片list) 各行.push_back({堆->id, {fmt::format("×{}", 堆->数量)}});
  return 各行;
}

}  // namespace 新装备数据C
