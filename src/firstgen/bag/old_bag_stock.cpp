/*
 * Keeps the older bag's stock as a plain list with one entry per item id, and turns it into the
 * rows of a page.
 */
#include "firstgen/bag/old_bag_stock.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/firstgen/items.h"
#include "firstgen/lineup/lineup_model.h"

namespace 旧版库存 {

void 放入(int 道具id, int 数量) {
  // Gaining 2 and later 3 of one item leaves a single entry of 5, still in its first place.
  const auto held = std::ranges::find(道具List, 道具id, &库存data::道具id);
  if (held == 道具List.end()) 道具List.push_back({道具id, 数量});
  else held->数量 += 数量;
}

int 数量(int 道具id) {
  const auto held = std::ranges::find(道具List, 道具id, &库存data::道具id);
  return held == 道具List.end() ? 0 : held->数量;
}

namespace {

bool 在页上(旧版道具类型 类型, 包裹页 页) {
  switch (页) {
    case 包裹页::盒子: return 类型 == 旧版道具类型::盒子;
    case 包裹页::材料: return 类型 == 旧版道具类型::材料;
    case 包裹页::药匣: return 类型 == 旧版道具类型::丹药;
    case 包裹页::全部: return true;
    case 包裹页::常用: break;
  }
  // Decided by exclusion, so a type without a page of its own shows up here.
  return 类型 != 旧版道具类型::盒子 && 类型 != 旧版道具类型::材料 && 类型 != 旧版道具类型::丹药;
}

}  // namespace

std::vector<ScrollData> 转化包裹List(包裹页 页) {
  std::vector<ScrollData> rows;
  for (const auto& 存 : 道具List) {
    const auto 道具 = 物品Config::get旧版道具Data(存.道具id);
    if (存.数量 <= 0 || !在页上(道具.类型, 页)) continue;
    rows.push_back({
        .id = 存.道具id,
        .字段 = {fmt::format("{}╳{}", 道具.名字, 存.数量), 道具.道具描述},
        .icon = {阵容Model::instance->Sprite选中背景},
    });
  }
  return rows;
}

}  // namespace 旧版库存
