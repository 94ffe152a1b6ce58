// The items that the first generation's own screens have given the player, by item id, in the order first gained.
// It lives on the client alone, for as long as the game runs; the older bag lists it. The server's bag is
// 背包config, which these never reach.
//
#pragma once

#include <vector>

#include "core/ui/older/scroll_data.h"

namespace 旧版库存 {

struct 库存data {
  int 道具id = 0;
  int 数量 = 0;
};

inline std::vector<库存data> 道具List;

void 放入(int 道具id, int 数量);
int 数量(int 道具id);

// The older bag's pages: boxes, materials and pills each have their own, the common page holds the rest, and the
// whole page holds everything.
enum class 包裹页 { 常用, 盒子, 材料, 全部, 药匣 };

// One row per item held on the page, in the order first gained: name with count, and description.
std::vector<ScrollData> 转化包裹List(包裹页 页);

}  // namespace 旧版库存
