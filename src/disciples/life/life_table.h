// What each level of life extension costs, and the health that it brings.
#pragma once

#include <array>

namespace 续命config {

inline constexpr int 最高命力等级 = 100;
inline constexpr int 蝶谷仙草 = 227;

// Herbs, by the level left behind. The last entry is shown but never paid.
// clang-format off
inline constexpr std::array<int, 最高命力等级 + 1> 续命所需扬善令{
     6,  9, 10, 10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 13, 13,
    13, 13, 13, 14, 14, 14, 14, 15, 15, 16, 16, 16, 17, 17, 17, 17, 18, 18, 18, 19,
    19, 19, 20, 20, 20, 21, 21, 22, 22, 22, 26, 26, 27, 27, 28, 28, 29, 29, 30, 30,
    31, 31, 32, 32, 33, 33, 34, 35, 35, 36, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 66, 67, 68, 69, 70, 72, 73, 74, 76, 77, 78, 80, 81, 83, 84, 86, 87,
    89,
};
// clang-format on

// The first level and every tenth are milestones.
constexpr int 续命提升血量(int 达到等级) {
  constexpr std::array 大关{1200, 1300, 1400, 1500, 2100, 3000, 3800, 5000, 6700, 7800, 10000};
  return 达到等级 == 1 || 达到等级 % 10 == 0 ? 大关.at(达到等级 / 10) : 20 + 10 * (达到等级 / 10);
}

constexpr int 血量加成(int 命力等级) {
  int 合计 = 0;
  for (int 等级 = 1; 等级 <= 命力等级; ++等级) 合计 += 续命提升血量(等级) * 7 / 2;
  return 合计;
}

}  // namespace 续命config
