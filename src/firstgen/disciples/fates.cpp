/*
 * Keeps a list of fates with on-off flags for each disciple in the lineup and sums the bonuses of
 * those that are on. Reading never evaluates a flag, so callers must do it in time: 判断齐上阵是否解锁
 * after the map's keys change, and 装备判断缘分是否解锁 after the disciple's arts or items change.
 */
#include "firstgen/disciples/fates.h"

#include <algorithm>

#include "engine/log.h"
#include "equipment/arts/art_picking.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/equipment/equipment_manager.h"

namespace 缘分Model {
namespace {

std::vector<缘分data>* 缘分列表(int 弟子id) {
  const auto found = dic阵容缘分.find(弟子id);
  return found == dic阵容缘分.end() ? nullptr : &found->second;
}

// Changes the first matching fate alone, and does nothing for a disciple outside the lineup or
// without such a fate.
void 设置首个(int 弟子id, int 二级id, 缘分解锁类型 类型, bool 开) {
  auto* list = 缘分列表(弟子id);
  if (!list) return;
  const auto found =
      std::ranges::find_if(*list, [&](const 缘分data& d) { return d.解锁类型 == 类型 && d.二级id == 二级id; });
  if (found != list->end()) found->是否有缘分 = 开;
}

}  // namespace

void add缘分(int 弟子id, const std::vector<int>& 缘分ids) {
  std::vector<缘分data> list;
  // Each fate is copied from the table, so switching its flag here leaves the table and other
  // disciples as they were.
  for (const int id : 缘分ids) list.push_back(缘分Config::get缘分data(id));
  dic阵容缘分[弟子id] = std::move(list);
}

void RemoveAt缘分(int 弟子id) { dic阵容缘分.erase(弟子id); }

void 判断齐上阵是否解锁() {
  for (auto& [id, list] : dic阵容缘分) 循环判断是否都满足齐上阵id(list);
}

// A record of an unknown fate has no partners, and is then on: every one of none stands in the lineup.
void 循环判断是否都满足齐上阵id(std::vector<缘分data>& list) {
  for (auto& 缘分 : list)
    if (缘分.解锁类型 == 缘分解锁类型::齐上阵) 缘分.是否有缘分 = 判断是否都满足齐上阵id(缘分.上阵id);
}

// The table names the partners in the older numbering; the lineup holds the roster's ids.
bool 判断是否都满足齐上阵id(const std::vector<int>& ids) {
  // Partner 10010, for example, is looked for under the key 1010.
  return std::ranges::all_of(ids, [](int id) { return dic阵容缘分.contains(弟子Model::换算旧弟子id(id)); });
}

bool 返回是否满足缘分(int 弟子id, int 缘分id) {
  const auto* list = 缘分列表(弟子id);
  if (!list) return false;
  const auto found = std::ranges::find(*list, 缘分id, &缘分data::id);
  return found != list->end() && found->是否有缘分;
}

float 通过弟子id返回加成类型提升数值(int 弟子id, 缘分加成类型 类型) {
  const auto* list = 缘分列表(弟子id);
  float sum = 0;
  if (list) {
    // Fractions are added, not multiplied: 0.1 and 0.2 give 0.3.
    for (const auto& 缘分 : *list)
      if (缘分.是否有缘分 && 缘分.加成类型 == 类型) sum += 缘分.加成数值;
  }
  return sum;
}

void 装备判断缘分是否解锁(int 弟子id, 缘分解锁类型 类型) {
  auto* list = 缘分列表(弟子id);
  if (!list) return engine::log("该弟子不在阵容里,跳出判断缘分");
  std::vector<int> 已有;
  if (类型 == 缘分解锁类型::武功) 已有 = 武功数据C::返回已装备弟子的武功id(弟子id);
  else if (类型 == 缘分解锁类型::装备) 已有 = 装备管理器::返回已装备弟子的装备(弟子id);
  // Writes the flag both ways, so a fate whose item or art has been taken off goes off too.
  for (auto& 缘分 : *list)
    if (缘分.解锁类型 == 类型) 缘分.是否有缘分 = std::ranges::find(已有, 缘分.二级id) != 已有.end();
}

void 根据装备id和类型解锁缘分(int 弟子id, int 二级id, 缘分解锁类型 类型) { 设置首个(弟子id, 二级id, 类型, true); }
void 根据装备id和类型解除缘分(int 弟子id, int 二级id, 缘分解锁类型 类型) { 设置首个(弟子id, 二级id, 类型, false); }

}  // namespace 缘分Model
