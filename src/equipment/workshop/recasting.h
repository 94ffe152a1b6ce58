// The three stages in which a piece of equipment is recast, and the affixes that they can carry.
#pragma once

#include <array>

namespace 装备重铸 {

struct 阶段 {
  const char* 名字;
  int 满值;  // In percent of the piece's main value.
  int 材料;
  const char* 材料名字;
  int 刷新消耗;  // Of the material, for a new affix.
};

inline constexpr 阶段 炼形{"炼形", 55, 41, "炼形铁", 8};
inline constexpr 阶段 锻意{"锻意", 35, 42, "锻意钢", 4};
inline constexpr 阶段 淬精{"淬精", 25, 43, "淬精金", 2};
inline constexpr std::array 各阶段{炼形, 锻意, 淬精};

inline constexpr std::array 词条对应属性{"", "暴击", "防暴", "命中", "闪避", "格挡", "破招"};
inline constexpr std::array 品质对应颜色{"", "#009349", "#2276F4", "#660099"};
inline constexpr std::array 词条品质数值{0, 200, 500, 1000};

}  // namespace 装备重铸
