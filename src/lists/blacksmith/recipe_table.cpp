/*
 * Fills the recipe map, keyed by the piece made: 1002 takes pieces 1011 and 1000 and 100 iron.
 */
#include "lists/blacksmith/recipe_table.h"

#include "data/table.h"

namespace 隐世铁匠数据 {

void 初始化打造装备配置() {
  constexpr 打造装备Data 配方表[] = {
      {1002, 1011, 1000, 100},  // 无锋剑
      {1506, 1503, 2510, 100},  // 天德指轮
      {1510, 2506, 2509, 100},  // 幽冥花
  };
  for (const auto& 配方 : 配方表) table::add(打造装备配方Dic, "打造装备配方Dic", 配方.打造的装备ID, 配方);
}

}  // namespace 隐世铁匠数据
