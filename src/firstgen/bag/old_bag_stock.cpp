#include "firstgen/bag/old_bag_stock.h"

#include <algorithm>

namespace 旧版库存 {

void 放入(int 道具id, int 数量) {
  const auto held = std::ranges::find(道具List, 道具id, &库存data::道具id);
  if (held == 道具List.end()) 道具List.push_back({道具id, 数量});
  else held->数量 += 数量;
}

int 数量(int 道具id) {
  const auto held = std::ranges::find(道具List, 道具id, &库存data::道具id);
  return held == 道具List.end() ? 0 : held->数量;
}

}  // namespace 旧版库存
