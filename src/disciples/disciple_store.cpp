/*
 * Files, finds, filters and orders the disciples and soul stacks in the shared containers. A
 * disciple enters through 品级::收录; from then on its record is shared, so a change made through one
 * pointer shows in every list. Lookups by id use the grade containers and lookups by row use the
 * lists, so a row number holds only until the next sort or addition.
 */
#include "disciples/disciple_store.h"

#include <algorithm>
#include <tuple>

#include "data/disciple_table.h"
#include "data/table.h"
#include "disciples/disciple_grades.h"
#include "engine/checked.h"

namespace 新弟子数据C {
namespace {

// Any row outside the list, -1 or a row of an empty list included, gives null instead of the
// exception that at() would throw.
template <class Pointer>
Pointer 取行(const std::vector<Pointer>& 列表, int 序号) {
  return 序号 >= 0 && 序号 < engine::count(列表) ? 列表.at(序号) : nullptr;
}

// Only the copied list is thinned out. The rows that remain point to the same records and keep the
// order of 甲弟子列表.
弟子组 筛选甲弟子(bool (*符合)(const 弟子newData&)) {
  auto 结果 = 甲弟子列表;
  std::erase_if(结果, [&](const 弟子指针& 弟子) { return !符合(*弟子); });
  return 结果;
}

// The keys are worked out first: an unknown id throws, and a sort that is cut short loses rows.
template <class Pointer, class Key>
void 按键排序(std::vector<Pointer>& 列表, Key key) {
  // A multimap keeps equal keys in the order they were inserted, so rows that tie do not change
  // places. decltype does not evaluate front(), so an empty list is fine.
  std::multimap<decltype(key(*列表.front())), Pointer> 有序;
  for (const auto& 行 : 列表) 有序.emplace(key(*行), 行);
  std::ranges::transform(有序, 列表.begin(), [](const auto& entry) { return entry.second; });
}

}  // namespace

弟子指针 品级::查找(int 唯一ID) const {
  const auto found = 容器.find(唯一ID);
  return found == 容器.end() ? nullptr : found->second;
}

弟子newData& 品级::获取(int 唯一ID) const { return *table::at(容器, "弟子容器", 唯一ID); }

void 品级::收录(const 弟子newData& 弟子) const {
  const auto 记录 = std::make_shared<弟子newData>(弟子);
  // The container comes first because it refuses an id it already holds; the lists are then still
  // untouched.
  table::add(容器, "弟子容器", 弟子.唯一ID, 记录);
  列表.push_back(记录);
  弟子列表.push_back(记录);
}

const 品级& 所属品级(int 唯一ID) {
  switch (GameConfig::get弟子元Data(唯一ID).品质) {
    case 品质::金色: return 甲级;
    case 品质::紫色: return 乙级;
    default: return 丙级;
  }
}

弟子指针 根据唯一ID获取弟子(int 唯一ID) {
  for (const auto& 级 : {甲级, 乙级, 丙级})
    if (auto 弟子 = 级.查找(唯一ID)) return 弟子;
  return nullptr;
}

弟子newData& 已拥有弟子(int 唯一ID) {
  const auto 弟子 = 根据唯一ID获取弟子(唯一ID);
  if (!弟子) engine::fail("disciple {} is not owned", 唯一ID);
  // The reference outlives the local pointer because the grade's container still holds the record.
  return *弟子;
}

bool 已抽出(int 唯一ID) { return std::ranges::count(已抽出弟子列表, std::to_string(唯一ID)) > 0; }

int get已抽出甲弟子数量() {
  return static_cast<int>(std::ranges::count_if(已抽出弟子列表, [](const std::string& id) {
    return GameConfig::get弟子元Data(engine::parseInt(id)).品质 == 品质::金色;
  }));
}

int 查询弟子魂魄数量byID(int ID) {
  const auto found = 弟子魂魄容器.find(ID);
  return found == 弟子魂魄容器.end() ? 0 : found->second->数量;
}

bool 是否有红点() { return std::ranges::any_of(弟子列表, &弟子newData::红点); }

弟子组 续命弟子列表() {
  return 筛选甲弟子([](const 弟子newData& 弟子) { return 弟子.弟子等级 >= 70; });
}

弟子组 天池转生弟子列表() {
  return 筛选甲弟子([](const 弟子newData& 弟子) { return 弟子.弟子等级 >= 180 && 弟子.天池转生状态 == 0; });
}

弟子指针 根据ID获取弟子(int 序号) { return 取行(弟子列表, 序号); }
弟子指针 根据ID获取甲弟子(int 序号) { return 取行(甲弟子列表, 序号); }
弟子指针 根据ID获取乙弟子(int 序号) { return 取行(乙弟子列表, 序号); }
弟子指针 根据ID获取丙弟子(int 序号) { return 取行(丙弟子列表, 序号); }
// The filtered list is built anew at each call, so the row must come from a list taken while the
// same disciples qualified.
弟子指针 根据ID获取续命弟子(int 序号) { return 取行(续命弟子列表(), 序号); }
弟子指针 根据ID获取天池转生弟子(int 序号) { return 取行(天池转生弟子列表(), 序号); }
魂魄指针 根据序号获取弟子魂魄(int 序号) { return 取行(弟子魂魄列表, 序号); }

void 排序(弟子组& 列表) {
  // False sorts before true, and the negated level puts high levels first. A lined-up level 20
  // precedes an idle level 90, but with equal lineup state and quality, 90 precedes 20.
  按键排序(列表, [](const 弟子newData& 弟子) { return std::tuple(!弟子.已上阵(), 弟子.品质(), -弟子.弟子等级); });
}

void 弟子列表排序方法() {
  for (auto* 列表 : {&弟子列表, &甲弟子列表, &乙弟子列表, &丙弟子列表}) 排序(*列表);
}

void 弟子魂魄排序方法() {
  按键排序(弟子魂魄列表, [](const 弟子魂魄newData& 魂魄) { return std::tuple(魂魄.招募情况(), 魂魄.品质白字图()); });
}

}  // namespace 新弟子数据C
