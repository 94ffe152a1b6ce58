// The items that the first generation's own screens have given the player, by item id, in the order first gained.
// It lives on the client alone, for as long as the game runs; the older bag lists it. The server's bag is
// 背包config, which these never reach.
//
// TODO(旧版包裹UIBase): its pages list 道具List.
#pragma once

#include <vector>

namespace 旧版库存 {

struct 库存data {
  int 道具id = 0;
  int 数量 = 0;
};

inline std::vector<库存data> 道具List;

void 放入(int 道具id, int 数量);
int 数量(int 道具id);

}  // namespace 旧版库存
