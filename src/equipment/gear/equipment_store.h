// The player's equipment as the server keeps it: the pieces, the fragments, and the kinds ever obtained.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/reading.h"
#include "core/ui/older/scroll_data.h"
#include "equipment/gear/equipment_record.h"

namespace 新装备数据C {

using 装备列表 = owned::List<装备newData>;

// Raise it after any change on the server that is not mirrored here: the next count reads the pieces again.
inline RereadFlag 需要重新读取装备list{false};
inline 装备列表 拥有装备List;
inline owned::List<装备碎片newdata> 拥有装备碎片list;
inline std::vector<std::string> 已获得装备列表;
inline int 今日一键熔炼次数 = 0;

// What the workshop screens have picked, by 唯一ID, and the piece that the consumables are to advance.
inline std::vector<std::int64_t> 批量熔炼id;
inline std::vector<std::int64_t> 消耗的装备List;
inline std::shared_ptr<装备newData> 待进阶装备;

// The list is replaced only when every page has arrived.
bool 向服务器读取装备列表(int 读取序号 = 0);
bool 向服务器读取已抽出装备列表();
bool 向服务器读取装备碎片列表();
void 向服务器读取指定装备数值(int 装备ID);
void 向服务器读取白板装备列表();

// The views are filtered afresh on each call, so they always follow the owned list and the selections.
int 获得拥有装备数量();
int 获得拥有武器数量();
int 获得拥有衣服数量();
int 获得拥有饰品数量();
int 获得可熔炼装备数量();
int 获得进阶可消耗装备数量();

// These never read again, and give null where there is no such piece.
std::shared_ptr<装备newData> 根据序号获取装备(int 序号);
std::shared_ptr<装备newData> 根据序号获取武器(int 序号);
std::shared_ptr<装备newData> 根据序号获取衣服(int 序号);
std::shared_ptr<装备newData> 根据序号获取饰品(int 序号);
std::shared_ptr<装备newData> 根据序号获取可熔炼装备(int 序号);
std::shared_ptr<装备newData> 根据序号获取进阶可消耗装备(int 序号);
std::shared_ptr<装备newData> 根据唯一ID获取装备(std::int64_t 唯一ID);

// Only notes the gain: the pieces arrive with the next read.
void add装备(int id);
void add一定数量装备(int id, int num);

// Uncultivated pieces share one 唯一ID, so remove by record wherever the record is at hand.
void 删除装备(std::shared_ptr<装备newData> 装备);
void 删除培养过的装备(std::int64_t 唯一id);
std::int64_t 返回装备赋值id();
// Worn pieces by slot, then by quality, then the higher level first.
void 装备排序方法();

inline constexpr int 装备合成数量 = 30;

int 获得拥有的装备碎片种数();
std::shared_ptr<装备碎片newdata> 根据序号装备碎片(int 序号);
int get装备碎片数量(int id);
void add装备碎片(int id, int num);
void 更新装备碎片(int id, int num);
void use装备碎片(int id, int 数量);
// How many are missing to 装备合成数量; −1 when none is, or without a stack.
int 返回装备碎片相差数量(int id);
bool 判断是否可合成(int id);
// Makes a piece from the stack at that position of the fragment list.
void 合成装备(int index);
// The stacks as rows of an older list.
std::vector<ScrollData> 转化装备碎片List();

}  // namespace 新装备数据C
