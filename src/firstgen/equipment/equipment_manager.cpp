/*
 * Holds the owned items and fragments in memory and finds them by unique id, by position or by
 * kind. Items are shared pointers, so the owned list, the per-slot views and the change list point
 * to the same records, and an edit made through one shows in the others. Stat totals are not
 * stored but worked out on demand from an item's level, refinement and advancement. Strengthening
 * and smelting leave their outcome in shared records, which a screen reads after the call and
 * which the next call overwrites.
 */
#include "firstgen/equipment/equipment_manager.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/ui/atlas.h"
#include "core/ui/ui_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"

namespace 装备管理器 {
namespace {

// Indexed by the enum's numeric value, so the order must follow 装备品质; at() throws for a value
// beyond the list.
constexpr std::array 品质名{"甲", "乙", "丙", "太甲"};
constexpr std::array 加成名{"攻", "防", "血", "内"};
// First and last ids that 初始化装备材料id scans, both included, 27 in all.
constexpr int 首个材料id = 1060019;
constexpr int 末个材料id = 1060045;

std::string 品质文字(装备品质 品质) { return 品质名.at(static_cast<int>(品质)); }
std::string 加成文字(::加成类型 类型) { return 加成名.at(static_cast<int>(类型)); }
std::string 数字(float 值) { return fmt::format("{}", 值); }

std::vector<装备Ptr> 武器view, 衣服view, 饰品view;

装备Ptr 按唯一ID找(std::int64_t 唯一ID) {
  for (const auto& 装备 : 拥有装备List)
    if (static_cast<std::int64_t>(装备->唯一ID) == 唯一ID) return 装备;
  return nullptr;
}

// Rebuilds the view in place, so a reference returned earlier shows the new contents after a later
// call. An empty view is rescanned whatever the mark says.
const std::vector<装备Ptr>& 刷新视图(std::vector<装备Ptr>& 视图, 装备品种 品种) {
  if (数据已脏 || 视图.empty()) {
    视图.clear();
    for (const auto& 装备 : 拥有装备List)
      if (装备->主属性 == 品种) 视图.push_back(装备);
  }
  return 视图;
}

void 弄脏() { 数据已脏 = true; }

装备Ptr 按序号(const std::vector<装备Ptr>& list, int 序号) {
  if (序号 < 0 || 序号 >= static_cast<int>(list.size())) return nullptr;
  return list[序号];
}

// An item that nobody wears carries −1 and gives an empty text; a worn one whose disciple is not
// found still gives the bare prefix.
std::string 穿戴者名字(int 装备弟子id) {
  if (装备弟子id == -1) return "";
  const auto 弟子 = 弟子Model::getId获取当前已有弟子(装备弟子id);
  return "装备于" + (弟子 ? 弟子->名字 : std::string{});
}

std::vector<ScrollData> 阵容行(const std::vector<装备Ptr>& list) {
  std::vector<ScrollData> rows;
  for (const auto& 装备 : list) {
    ScrollData row;
    row.字段 = {装备->名字,
                品质文字(装备->品质),
                std::to_string(装备->等级),
                "功:+" + std::to_string(装备->加成),
                std::to_string(装备->身价),
                穿戴者名字(装备->装备弟子id)};
    // The table gives no icons; a row shows what the item has.
    for (std::size_t i = 0; i < 2; ++i)
      row.icon.push_back(i < 装备->List装备Icon.size() ? 装备->List装备Icon[i] : engine::Picture{});
    rows.push_back(std::move(row));
  }
  return rows;
}

// The grid lineup's two row grounds, which it loads as it starts.
engine::Picture 选中背景() { return 阵容Model::instance ? 阵容Model::instance->Sprite选中背景 : engine::Picture{}; }
engine::Picture 未选中背景() { return 阵容Model::instance ? 阵容Model::instance->Sprite未选中背景 : engine::Picture{}; }

ScrollData 更换行(const 装备运行Data& 装备, bool 选中) {
  // The row carries the unique id, not the kind id, so two items of one kind stay distinct.
  ScrollData row{.id = 装备.唯一ID};
  std::string 穿戴者;
  if (装备.装备弟子id != -1) {
    const auto 弟子 = 弟子Model::get弟子Data(装备.装备弟子id);
    穿戴者 = "装备于" + (弟子 ? 弟子->名字 : std::string{});
  }
  row.字段 = {装备.名字,
              穿戴者,
              品质文字(装备.品质),
              "等级:" + std::to_string(装备.等级),
              加成文字(装备.加成类型),
              "+" + 数字(根据唯一ID返回装备加成数值(装备.唯一ID)),
              装备.介绍};
  row.icon = {选中 ? 选中背景() : 未选中背景()};
  return row;
}

void 排序(std::vector<装备Ptr>& list) {
  装备id冒泡排序(list);
  等级装备冒泡排序(list);
}

// The member pointers let one formula serve all four stats. Level 1 is the base: a starting value
// of 10 that grows by 2 gives 10 + 2 × 3 = 16 at level 4.
float 升级值(std::int64_t 唯一ID, float 装备运行Data::*初始, float 装备运行Data::*成长) {
  const auto 装备 = 按唯一ID找(唯一ID);
  if (!装备) return 0;
  return (*装备).*初始 + (*装备).*成长 * static_cast<float>(装备->等级 - 1);
}

// Refinement is added before the advancement share multiplies the sum: a levelled value of 100,
// refinement of 20 and a share of 0.1 give (100 + 20) × 1.1 = 132.
float 总值(std::int64_t 唯一ID, float 升级) {
  if (!按唯一ID找(唯一ID)) return 0;
  return (升级 + get装备精炼数值(唯一ID)) * (1 + get装备进阶加成比例(唯一ID));
}

// Little-endian: the loop starts at the highest byte, so the bytes 0x34, 0x12 give 0x1234. The
// caller must make sure that 宽 bytes exist from at; 宽 may be 4 at most.
std::uint32_t 读(const std::vector<std::uint8_t>& b, std::size_t at, int 宽) {
  std::uint32_t v = 0;
  for (int i = 宽 - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

}  // namespace

void 启动::created() { 初始化装备材料id(); }

// The refining-material id lists are left as they are, since they come from the item table and not
// from play.
void 清空() {
  拥有装备List.clear();
  拥有装备碎片list.clear();
  data装备刷新列表.clear();
  武器view.clear();
  衣服view.clear();
  饰品view.clear();
  // The views have just been emptied, and an empty view rescans on its next use, so no mark is
  // needed.
  数据已脏 = false;
  暴击类型 = 强化暴击类型::升级;
  强化前数值 = {};
  当前添加材料id.clear();
  精炼道具List.clear();
  熔炼记录 = {};
}

void add装备(int id) {
  auto 装备 = std::make_shared<装备运行Data>(所有装备Config::get装备(id));
  int 最大 = 0;
  // One above the highest unique id still owned, starting at 1. The number of a destroyed item can
  // come back: with 1, 2 and 3 held, losing 3 gives the next item 3 again, so a stored id must not
  // outlive its item.
  for (const auto& 有 : 拥有装备List) 最大 = std::max(最大, 有->唯一ID);
  装备->唯一ID = 最大 + 1;
  拥有装备List.push_back(std::move(装备));
  弄脏();
}

// Each copy is a record of its own with its own unique id; a count of zero or less adds nothing.
void add一定数量装备(int id, int num) {
  for (int i = 0; i < num; ++i) add装备(id);
}

int 获得拥有装备数量() { return static_cast<int>(拥有装备List.size()); }
装备Ptr 根据序号获取装备(int 序号) { return 按序号(拥有装备List, 序号); }
装备Ptr 根据唯一ID获取装备(int 唯一ID) { return 按唯一ID找(唯一ID); }

装备运行Data 根据唯一ID返回装备(int 唯一ID_) {
  if (const auto 装备 = 按唯一ID找(唯一ID_)) return *装备;
  return {};
}

// For an id that no owned item has, these getters read the default record and return its values,
// where 根据唯一ID返回装备id answers −1 instead.
std::string 根据唯一ID返回装备名字(int 唯一ID_) { return 根据唯一ID返回装备(唯一ID_).名字; }
std::string 根据唯一ID返回装备品质(int 唯一ID_) { return 品质文字(根据唯一ID返回装备(唯一ID_).品质); }
int 根据唯一ID返回装备等级(int 唯一ID_) { return 根据唯一ID返回装备(唯一ID_).等级; }
std::string 根据唯一ID返回装备加成类型(int 唯一ID_) { return 加成文字(根据唯一ID返回装备(唯一ID_).加成类型); }
int 根据唯一ID返回精炼等级(int 唯一ID_) { return 根据唯一ID返回装备(唯一ID_).精炼等级; }

int 根据唯一ID返回装备id(int 唯一ID_) {
  const auto 装备 = 按唯一ID找(唯一ID_);
  return 装备 ? 装备->Id : -1;
}

void 根据唯一ID销毁装备(int 唯一ID_) {
  const auto at = std::ranges::find_if(拥有装备List, [&](const 装备Ptr& 装备) { return 装备->唯一ID == 唯一ID_; });
  if (at == 拥有装备List.end()) return;
  // The record itself lives on while another list points to it; data装备刷新列表 holds the item until it
  // is next filled.
  拥有装备List.erase(at);
  弄脏();
}

const std::vector<装备Ptr>& 拥有武器list() { return 刷新视图(武器view, 装备品种::武器); }
const std::vector<装备Ptr>& 拥有衣服list() { return 刷新视图(衣服view, 装备品种::衣服); }
const std::vector<装备Ptr>& 拥有饰品list() { return 刷新视图(饰品view, 装备品种::饰品); }
int 获得拥有武器数量() { return static_cast<int>(拥有武器list().size()); }
int 获得拥有衣服数量() { return static_cast<int>(拥有衣服list().size()); }
int 获得拥有饰品数量() { return static_cast<int>(拥有饰品list().size()); }
装备Ptr 根据序号获取武器(int 序号) { return 按序号(拥有武器list(), 序号); }
装备Ptr 根据序号获取衣服(int 序号) { return 按序号(拥有衣服list(), 序号); }
装备Ptr 根据序号获取饰品(int 序号) { return 按序号(拥有饰品list(), 序号); }

void 处理data装备刷新列表(装备品种 品种) {
  // The change list is a snapshot of the slot: an item gained later joins it only when this runs
  // again.
  data装备刷新列表.clear();
  for (const auto& 装备 : 拥有装备List)
    if (装备->主属性 == 品种) data装备刷新列表.push_back(装备);
}

// Fragments.

void add装备碎片(int id装备碎片, int num_) {
  for (auto& 碎片 : 拥有装备碎片list)
    if (碎片.id == id装备碎片) {
      碎片.数量 += num_;
      return;
    }
  拥有装备碎片list.push_back({.id = 所有装备Config::get装备(id装备碎片).Id, .数量 = num_});
}

int get装备碎片数量(int id装备碎片) {
  for (const auto& 碎片 : 拥有装备碎片list)
    if (碎片.id == id装备碎片) return 碎片.数量;
  return 0;
}

void use装备碎片(int id装备碎片, int 数量) {
  const auto at =
      std::ranges::find_if(拥有装备碎片list, [&](const 装备碎片data& 碎片) { return 碎片.id == id装备碎片; });
  if (at == 拥有装备碎片list.end()) return;
  at->数量 -= 数量;
  // An entry that is used up is removed, so the positions after it move down by one. Taking more
  // than is held removes it too.
  if (at->数量 < 1) 拥有装备碎片list.erase(at);
}

int 返回装备碎片相差数量(int id装备碎片) {
  if (装备碎片序号(id装备碎片) < 0) return -1;
  // With 12 held of the 30 needed this gives 18; from 30 up the difference is zero or less and is
  // reported as −1.
  const int 相差 = 装备合成数量 - get装备碎片数量(id装备碎片);
  return 相差 > 0 ? 相差 : -1;
}

bool 判断是否可合成(int id装备碎片) {
  return 装备碎片序号(id装备碎片) >= 0 && get装备碎片数量(id装备碎片) >= 装备合成数量;
}

void 合成装备(int index) {
  // The id is copied first, because spending the fragments may erase this entry and move another
  // into its position.
  const int id = 拥有装备碎片list.at(index).id;
  use装备碎片(id, 装备合成数量);
  add装备(id);
  UIManager::instance->弹窗提示("宗主成功合成一件" + 所有装备Config::get装备(id).名字);
}

int 获得拥有的装备碎片种数() { return static_cast<int>(拥有装备碎片list.size()); }

std::optional<装备碎片data> 根据序号装备碎片(int 序号) {
  if (序号 < 0 || 序号 >= 获得拥有的装备碎片种数()) return std::nullopt;
  return 拥有装备碎片list[序号];
}

int 装备碎片序号(int id装备碎片) {
  for (std::size_t i = 0; i < 拥有装备碎片list.size(); ++i)
    if (拥有装备碎片list[i].id == id装备碎片) return static_cast<int>(i);
  return -1;
}

// Wearing.

void 根据弟子id穿戴当前装备唯一ID(int 唯一ID__, int 弟子id) {
  // Changes this one item only. Whatever else the disciple wears stays on until the caller unbinds
  // it.
  if (const auto 装备 = 按唯一ID找(唯一ID__)) 装备->装备弟子id = 弟子id;
}

int 根据装备id解绑装备(int 唯一ID__) {
  const auto 装备 = 按唯一ID找(唯一ID__);
  if (!装备) {
    engine::log("发生错误  没有解锁");
    return -1;
  }
  // Kept before the mark is reset, since it is the return value. An item that nobody wore also
  // returns −1.
  const int 原来 = 装备->装备弟子id;
  装备->装备弟子id = -1;
  engine::log("解锁装备唯一ID == {}装备名字 == {}", 唯一ID__, 装备->名字);
  return 原来;
}

bool 根据所选装备判断是否装备弟子(int 唯一ID) { return 根据唯一ID返回装备(唯一ID).装备弟子id != -1; }

std::vector<int> 返回已装备弟子的装备(int 弟子id) {
  std::vector<int> ids;
  // Since −1 marks an unworn item, passing −1 as the disciple lists the kinds of the unworn ones.
  for (const auto& 装备 : 拥有装备List)
    if (装备->装备弟子id == 弟子id) ids.push_back(装备->Id);
  return ids;
}

// Selection marks.

void 弟子详情选择装备(int id装备获得) {
  if (const auto 装备 = 按唯一ID找(id装备获得)) 装备->阵容弟子详情装备选择是否点击 = true;
}

void 清除阵容装备选择() {
  // Stops at the first mark, so at most one item stays marked only if this runs before each new
  // mark.
  for (const auto& 装备 : 拥有装备List)
    if (装备->阵容弟子详情装备选择是否点击) {
      装备->阵容弟子详情装备选择是否点击 = false;
      return;
    }
}

void 装备UI选择装备(int id装备获得) {
  if (const auto 装备 = 按唯一ID找(id装备获得)) 装备->装备UI选择是否点击 = true;
}

void 清除装备UI列表选择() {
  for (const auto& 装备 : 拥有装备List)
    if (装备->装备UI选择是否点击) {
      装备->装备UI选择是否点击 = false;
      return;
    }
}

// Stat totals.

float get装备升级atk(std::int64_t 唯一ID) { return 升级值(唯一ID, &装备运行Data::atk_初始, &装备运行Data::each_atk); }
float get装备升级def(std::int64_t 唯一ID) { return 升级值(唯一ID, &装备运行Data::def_初始, &装备运行Data::each_def); }
float get装备升级hp(std::int64_t 唯一ID) { return 升级值(唯一ID, &装备运行Data::hp_初始, &装备运行Data::each_hp); }
float get装备升级neili(std::int64_t 唯一ID) {
  return 升级值(唯一ID, &装备运行Data::neili_初始, &装备运行Data::each_neili);
}

float get装备精炼数值(std::int64_t 唯一ID) {
  const auto 装备 = 按唯一ID找(唯一ID);
  // A step of zero means no refinement bonus, and the check also keeps the division below from
  // dividing by zero.
  if (!装备 || 装备->精炼每几级增加 == 0) return 0;
  // The bonus counts once for each full step of levels: level 20 with a step of 5 makes 4 steps,
  // so refinement level 2 with a bonus of 3 gives 2 × 3 × 4 = 24.
  return static_cast<float>(装备->精炼等级 * 装备->精炼加成数值 * (装备->等级 / 装备->精炼每几级增加));
}

float get装备进阶加成比例(std::int64_t 唯一ID) {
  const auto 装备 = 按唯一ID找(唯一ID);
  // A share and not yet a factor: 0.1 for each advancement gives 0.3 at the third, and 总值 adds the
  // 1.
  return 装备 ? 装备->进阶比例 * static_cast<float>(装备->进阶等级) : 0;
}

float get装备总atk(std::int64_t 唯一ID) { return 总值(唯一ID, get装备升级atk(唯一ID)); }
float get装备总def(std::int64_t 唯一ID) { return 总值(唯一ID, get装备升级def(唯一ID)); }
float get装备总hp(std::int64_t 唯一ID) { return 总值(唯一ID, get装备升级hp(唯一ID)); }
float get装备总neili(std::int64_t 唯一ID) { return 总值(唯一ID, get装备升级neili(唯一ID)); }

// An item has four totals; this picks the one that its bonus kind names, which the rows and pages
// show as its bonus.
float 根据唯一ID返回装备加成数值(int 唯一ID_) {
  const auto 装备 = 按唯一ID找(唯一ID_);
  if (!装备) return 0;
  switch (装备->加成类型) {
    case 加成类型::攻: return get装备总atk(唯一ID_);
    case 加成类型::防: return get装备总def(唯一ID_);
    case 加成类型::血: return get装备总hp(唯一ID_);
    case 加成类型::内: return get装备总neili(唯一ID_);
  }
  return 0;
}

float get配置表初始加成数值(int 装备id) {
  const auto 装备 = 所有装备Config::get装备(装备id);
  switch (装备.加成类型) {
    case 加成类型::攻: return 装备.atk_初始;
    case 加成类型::防: return 装备.def_初始;
    case 加成类型::血: return 装备.hp_初始;
    case 加成类型::内: return 装备.neili_初始;
  }
  return 0;
}

// Rows.

std::vector<ScrollData> 转化阵容武器List() { return 阵容行(拥有武器list()); }
std::vector<ScrollData> 转化阵容衣服List() { return 阵容行(拥有衣服list()); }
std::vector<ScrollData> 转化阵容饰品List() { return 阵容行(拥有饰品list()); }

std::vector<ScrollData> 转化装备碎片List() {
  engine::log("拥有装备碎片list.Count == {}", 拥有装备碎片list.size());
  std::vector<ScrollData> rows;
  // The kind's name follows the count, so that a row says what the fragments make.
  for (const auto& 碎片 : 拥有装备碎片list)
    rows.push_back({.id = 碎片.id, .字段 = {"×" + std::to_string(碎片.数量), 所有装备Config::get装备(碎片.id).名字}});
  return rows;
}

std::vector<ScrollData> 返回更换装备列表() {
  排序(data装备刷新列表);
  std::vector<ScrollData> rows;
  for (const auto& 装备 : data装备刷新列表) rows.push_back(更换行(*装备, 装备->阵容弟子详情装备选择是否点击));
  return rows;
}

std::vector<ScrollData> 转化装备UI列表List() {
  // Sorts the owned list itself, so a position passed to 根据序号获取装备 may mean another item
  // afterwards; unique ids are not affected.
  排序(拥有装备List);
  std::vector<ScrollData> rows;
  for (const auto& 装备 : 拥有装备List) rows.push_back(更换行(*装备, 装备->装备UI选择是否点击));
  return rows;
}

void 装备id冒泡排序(std::vector<装备Ptr>& list) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[i]->Id > list[j]->Id) std::swap(list[i], list[j]);
}

// This pass runs last in 排序, so level decides the final order. An exchange can carry an item past
// its equals, so ties need not stay in id order: ids 1, 2, 3 at levels 1, 1, 2 end as 3, 2, 1.
void 等级装备冒泡排序(std::vector<装备Ptr>& list) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[i]->等级 < list[j]->等级) std::swap(list[i], list[j]);
}

std::vector<装备运行Data> 装备列表返回处理(const std::vector<std::uint8_t>& 返回字节数组) {
  std::vector<装备运行Data> 记录;
  // Fewer than four bytes cannot hold the count, so the reply reads as empty.
  if (返回字节数组.size() < 4) return 记录;
  const std::uint32_t 数量 = 读(返回字节数组, 0, 4);
  for (std::uint32_t i = 0; i < 数量; ++i) {
    // Records follow the 4-byte count without gaps: the one at index 2 starts at 4 + 2 × 28 = 60.
    const std::size_t at = 4 + static_cast<std::size_t>(i) * 28;
    if (at + 28 > 返回字节数组.size()) break;  // A short reply keeps the records it holds whole.
    装备运行Data 装备;
    装备.Id = static_cast<int>(读(返回字节数组, at, 2));
    装备.唯一ID = static_cast<int>(读(返回字节数组, at + 2, 2));
    装备.装备的弟子id = static_cast<int>(读(返回字节数组, at + 4, 2));
    装备.等级 = static_cast<int>(读(返回字节数组, at + 6, 2));
    装备.打造使用银两 = static_cast<int>(读(返回字节数组, at + 8, 4));
    装备.精炼等级 = static_cast<int>(读(返回字节数组, at + 12, 2));
    装备.now精炼值 = static_cast<int>(读(返回字节数组, at + 14, 4));
    装备.进阶等级 = static_cast<int>(读(返回字节数组, at + 18, 2));
    // The last field read ends at offset 24; the record's remaining four bytes are passed over by
    // the stride of 28.
    装备.金色进阶石数量 = static_cast<int>(读(返回字节数组, at + 20, 4));
    记录.push_back(std::move(装备));
  }
  return 记录;
}

// Strengthening.

void 强化装备(int 唯一ID) { 强化装备(唯一ID, engine::random().range(0, 100)); }

void 强化装备(int 唯一ID, int 抽签) {
  int 增加 = 1;
  // Set anew on each call, so an ordinary result does not show the critical of the call before.
  暴击类型 = 强化暴击类型::升级;
  // The bounds are tested from the lowest up, so each branch needs only its upper end: 9 gives
  // three levels, 10 and 44 give two, 45 gives one.
  if (抽签 <= 9) {
    暴击类型 = 强化暴击类型::超暴击;
    增加 = 3;
  } else if (抽签 <= 44) {
    暴击类型 = 强化暴击类型::暴击;
    增加 = 2;
  }
  根据唯一ID升级装备(唯一ID, 增加);
}

void 根据唯一ID升级装备(int 唯一ID__, int num) {
  const auto 装备 = 按唯一ID找(唯一ID__);
  if (!装备) return;
  // Taken before the level rises, because the bonus is computed from the current level and could
  // not be read back afterwards.
  强化前数值 = {.强化前等级 = 装备->等级, .强化前数值 = 根据唯一ID返回装备加成数值(唯一ID__)};
  装备->等级 += num;
}

强化暴击类型 get强化暴击类型() { return 暴击类型; }
记录强化前数值 get记录强化前数值() { return 强化前数值; }

// Refining materials.

void 初始化装备材料id() {
  // Emptied first, so that a second run does not list the ids twice.
  装备武器材料id.clear();
  装备衣服材料id.clear();
  装备饰品材料id.clear();
  for (int id = 首个材料id; id <= 末个材料id; ++id) {
    switch (物品Config::get旧版道具Data(id).精炼材料类型) {
      case 精炼材料类型::武器: 装备武器材料id.push_back(id); break;
      case 精炼材料类型::衣服: 装备衣服材料id.push_back(id); break;
      case 精炼材料类型::饰品: 装备饰品材料id.push_back(id); break;
      case 精炼材料类型::无: break;
    }
  }
}

void 清除当前添加材料id() { 当前添加材料id.clear(); }
void add当前添加材料id(int id材料) { 当前添加材料id.push_back(id材料); }

int 返回增加装备的精炼值() {
  int 和 = 0;
  // An id counts as often as it was added. Only a material's first value is used, cut to a whole
  // number before it is summed; a material without values adds nothing.
  for (const int id : 当前添加材料id) {
    const auto 材料 = 物品Config::get旧版道具Data(id);
    if (!材料.数值.empty()) 和 += static_cast<int>(材料.数值.front());
  }
  return 和;
}

void 根据装备类型赋值转化列表(装备品种 品种) {
  if (品种 == 装备品种::武器 || 品种 == 装备品种::衣服 || 品种 == 装备品种::饰品) 精炼道具List.clear();
}

精炼道具Data get精炼道具Data(int id) {
  for (const auto& 道具 : 精炼道具List)
    if (道具.Id == id) return 道具;
  // The default record's count of 0 is what 转化精炼材料List takes as out of stock.
  return {};
}

void 使用转化后的材料(int id) {
  for (auto& 道具 : 精炼道具List)
    if (道具.Id == id) {
      --道具.道具数量;
      return;
    }
}

std::vector<ScrollData> 转化精炼材料List(精炼材料类型 材料类型) {
  const std::vector<int>* ids = nullptr;
  switch (材料类型) {
    case 精炼材料类型::武器: ids = &装备武器材料id; break;
    case 精炼材料类型::衣服: ids = &装备衣服材料id; break;
    case 精炼材料类型::饰品: ids = &装备饰品材料id; break;
    case 精炼材料类型::无: return {};
  }
  std::vector<ScrollData> rows;
  if (!ids) return rows;
  // Each id of the kind gets a row even with no stock; the word 使用 and the 空白 picture appear from
  // a stock of one.
  for (const int id : *ids) {
    const auto 道具 = 物品Config::get旧版道具Data(id);
    const int 库存 = get精炼道具Data(id).道具数量;
    ScrollData row{.id = id};
    row.字段 = {道具.名字, 道具.道具描述, "数量:" + std::to_string(库存), 库存 >= 1 ? "使用" : ""};
    row.icon = {库存 >= 1 ? Sprite存储C::空白 : engine::Picture{}};
    rows.push_back(std::move(row));
  }
  return rows;
}

// Smelting.

void 装备熔炼(int 获得装备id) {
  const auto 装备 = 按唯一ID找(获得装备id);
  if (!装备) return;
  熔炼记录.品质 = 品质文字(装备->品质);
  // A share of the silver spent on forging, plus a fixed sum for the quality: half of 2000 on a 甲
  // item gives 1000 + 14000 = 15000.
  熔炼记录.银两记录 = static_cast<int>(装备->熔炼返回打造银两比例 * static_cast<float>(装备->打造使用银两)) +
                      熔炼根据品质返回银两(装备->品质);
  // Silver is credited here; the other amounts are only written to the record.
  资源管理器::add银两(熔炼记录.银两记录);
  // The record is reused from one smelt to the next, so the earlier list of materials has to go.
  熔炼记录.返回材料记录.clear();
  熔炼记录.精炼值记录 = static_cast<int>(装备->熔炼返回精炼值比例 * static_cast<float>(装备->总精炼值));
  熔炼记录.金色进阶石记录 = 装备->品质 == 装备品质::甲 ? 1 : 0;
  // Comes last, once the record has everything the result page needs from the item.
  根据唯一ID销毁装备(获得装备id);
}

int 熔炼根据品质返回银两(装备品质 品质) { return 品质 == 装备品质::甲 ? 14000 : 7000; }
熔炼材料记录 get熔炼材料记录() { return 熔炼记录; }

}  // namespace 装备管理器
