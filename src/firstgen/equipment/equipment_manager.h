// The first generation's owned equipment and fragments, kept on the client alone and never saved: who wears what, the
// per-item stat totals, strengthening, refining materials and smelting, and the rows of the older lists that show them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "data/firstgen/items.h"
#include "engine/component.h"
#include "firstgen/equipment/local_equipment_table.h"

using 装备Ptr = std::shared_ptr<装备运行Data>;

struct 装备碎片data {
  int id = 0;  // The kind of item that the fragments make.
  int 数量 = 0;
};

namespace 装备管理器 {

enum class 强化暴击类型 { 升级, 暴击, 超暴击 };

struct 记录强化前数值 {
  int 强化前等级 = 0;
  float 强化前数值 = 0;
};

struct 精炼道具Data {
  int Id = 0;
  std::string 名字{};
  std::string 道具描述{};
  int 道具数量 = 0;
  ::精炼材料类型 精炼材料类型{};
  ::精炼材料品质 精炼材料品质{};
  std::vector<float> 数值{};
};

// What the last smelt gave back.
struct 熔炼材料记录 {
  int 银两记录 = 0;
  int 精炼值记录 = 0;
  int 金色进阶石记录 = 0;
  std::string 品质{};
  std::vector<std::string> 返回材料记录{};
};

inline constexpr int 装备合成数量 = 30;

// Owned items in the order of gaining, until the hub's list sorts them in place.
inline std::vector<装备Ptr> 拥有装备List;
inline std::vector<装备碎片data> 拥有装备碎片list;
// Set by every change to the owned items; the per-kind views rebuild on their next use.
inline bool 数据已脏 = false;
// The owned items of one slot, which the change-equipment list shows.
inline std::vector<装备Ptr> data装备刷新列表;

inline 强化暴击类型 暴击类型 = 强化暴击类型::升级;
inline 记录强化前数值 强化前数值{};
inline std::vector<int> 装备衣服材料id, 装备饰品材料id, 装备武器材料id;
inline std::vector<int> 当前添加材料id;
inline std::vector<精炼道具Data> 精炼道具List;
inline 熔炼材料记录 熔炼记录{};

// Fills the refining-material ids as the game starts.
class 启动 : public engine::Component {
 protected:
  void created() override;
};

// Back to a game's start: no items, no fragments, no marks.
void 清空();

// Owned items.
void add装备(int id);  // Any id: one the table lacks adds a nameless item.
void add一定数量装备(int id, int num);
int 获得拥有装备数量();
装备Ptr 根据序号获取装备(int 序号);  // Null past the end.
装备Ptr 根据唯一ID获取装备(int 唯一ID);
装备运行Data 根据唯一ID返回装备(int 唯一ID_);  // A copy; a default record (level 0) when none has the id.
std::string 根据唯一ID返回装备名字(int 唯一ID_);
std::string 根据唯一ID返回装备品质(int 唯一ID_);
int 根据唯一ID返回装备等级(int 唯一ID_);
std::string 根据唯一ID返回装备加成类型(int 唯一ID_);
int 根据唯一ID返回精炼等级(int 唯一ID_);
int 根据唯一ID返回装备id(int 唯一ID_);  // −1 when none has it.
void 根据唯一ID销毁装备(int 唯一ID_);

const std::vector<装备Ptr>& 拥有武器list();
const std::vector<装备Ptr>& 拥有衣服list();
const std::vector<装备Ptr>& 拥有饰品list();
int 获得拥有武器数量();
int 获得拥有衣服数量();
int 获得拥有饰品数量();
装备Ptr 根据序号获取武器(int 序号);
装备Ptr 根据序号获取衣服(int 序号);
装备Ptr 根据序号获取饰品(int 序号);
void 处理data装备刷新列表(装备品种 品种);

// Fragments.
void add装备碎片(int id装备碎片, int num_);
int get装备碎片数量(int id装备碎片);
void use装备碎片(int id装备碎片, int 数量);
int 返回装备碎片相差数量(int id装备碎片);  // −1 when none is held or none is missing.
bool 判断是否可合成(int id装备碎片);
// The fragment at that position must be held at least 装备合成数量 times.
void 合成装备(int index);
int 获得拥有的装备碎片种数();
std::optional<装备碎片data> 根据序号装备碎片(int 序号);
// The fragment's position in 拥有装备碎片list, or −1.
int 装备碎片序号(int id装备碎片);

// Wearing, by first-generation disciple ids.
void 根据弟子id穿戴当前装备唯一ID(int 唯一ID__, int 弟子id);
int 根据装备id解绑装备(int 唯一ID__);  // The wearer it had, or −1.
bool 根据所选装备判断是否装备弟子(int 唯一ID);
std::vector<int> 返回已装备弟子的装备(int 弟子id);  // Kind ids, in list order.

// Selection marks of the older lists.
void 弟子详情选择装备(int id装备获得);
void 清除阵容装备选择();
void 装备UI选择装备(int id装备获得);
void 清除装备UI列表选择();

// Stat totals by unique id; 0 when no owned item has it.
float get装备升级atk(std::int64_t 唯一ID);
float get装备升级def(std::int64_t 唯一ID);
float get装备升级hp(std::int64_t 唯一ID);
float get装备升级neili(std::int64_t 唯一ID);
float get装备精炼数值(std::int64_t 唯一ID);
float get装备进阶加成比例(std::int64_t 唯一ID);
float get装备总atk(std::int64_t 唯一ID);
float get装备总def(std::int64_t 唯一ID);
float get装备总hp(std::int64_t 唯一ID);
float get装备总neili(std::int64_t 唯一ID);
float 根据唯一ID返回装备加成数值(int 唯一ID_);
float get配置表初始加成数值(int 装备id);  // By kind id, from the table.

// Rows of the older lists.
std::vector<ScrollData> 转化阵容武器List();
std::vector<ScrollData> 转化阵容衣服List();
std::vector<ScrollData> 转化阵容饰品List();
std::vector<ScrollData> 转化装备碎片List();
std::vector<ScrollData> 返回更换装备列表();
std::vector<ScrollData> 转化装备UI列表List();

// Two exchange passes, by kind id and then by level, higher first.
void 装备id冒泡排序(std::vector<装备Ptr>& list);
void 等级装备冒泡排序(std::vector<装备Ptr>& list);

// The owned-equipment reply: a u32 count, then 28-byte records. Its records are read and dropped.
std::vector<装备运行Data> 装备列表返回处理(const std::vector<std::uint8_t>& 返回字节数组);

// Strengthening: +3 levels (超暴击) for a draw of 0–9 of 100, +2 (暴击) for 10–44, else +1 (升级).
void 强化装备(int 唯一ID);
void 强化装备(int 唯一ID, int 抽签);  // With the draw given.
void 根据唯一ID升级装备(int 唯一ID__, int num);
强化暴击类型 get强化暴击类型();
记录强化前数值 get记录强化前数值();

// Refining materials.
void 初始化装备材料id();
void 清除当前添加材料id();
void add当前添加材料id(int id材料);
int 返回增加装备的精炼值();
void 根据装备类型赋值转化列表(装备品种 品种);
精炼道具Data get精炼道具Data(int id);
void 使用转化后的材料(int id);
std::vector<ScrollData> 转化精炼材料List(精炼材料类型 材料类型);

// Smelting: destroys the item for silver. The caller checks that it is owned and unworn.
void 装备熔炼(int 获得装备id);
int 熔炼根据品质返回银两(装备品质 品质);
熔炼材料记录 get熔炼材料记录();

}  // namespace 装备管理器
