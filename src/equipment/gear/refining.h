// What refining and advancing a piece of equipment take.
#pragma once

#include <algorithm>
#include <array>

namespace Tool精炼经验处理 {

// The experience that passes each refine level; the last entry serves every level above.
inline constexpr std::array 精炼等级需求exp{50, 100, 200, 400, 800, 1600, 3200, 3200, 6400, 6400, 12800, 25600, 51200};

constexpr int 根据等级返回当前精炼值(int 等级) {
  return 精炼等级需求exp.at(std::min<int>(等级, 精炼等级需求exp.size() - 1));
}

}  // namespace Tool精炼经验处理

namespace 装备精炼 {

inline constexpr int 所需装备等级 = 10;
inline constexpr int 最高等级 = 13;

// The experience in a unit of the common, the advanced and the rare material.
inline constexpr std::array 材料exp{5, 20, 80};

// The item of that rank, from 0, for a weapon (0), clothes (1) or an ornament (2).
constexpr int 材料ID(int 品种, int 档次) { return 32 + 3 * 品种 + 档次; }

struct 进度 {
  int 等级 = 0;
  int 经验 = 0;

  constexpr int 所需经验() const { return Tool精炼经验处理::根据等级返回当前精炼值(等级); }
  constexpr bool 已满() const { return 等级 >= 最高等级 || (等级 == 最高等级 - 1 && 经验 >= 所需经验()); }

  constexpr void 增加(int 数值) {
    for (经验 += 数值; 经验 >= 所需经验(); ++等级) 经验 -= 所需经验();
  }
};

}  // namespace 装备精炼

namespace 装备进阶 {

inline constexpr int 最高阶 = 10;
inline constexpr int 消耗上限 = 6;  // Of pieces in one request.

}  // namespace 装备进阶

namespace Tool处理金色进阶石 {

constexpr int 返回需要进阶石数量(int /*等级*/) { return 20; }

}  // namespace Tool处理金色进阶石
