// What strengthening a piece of equipment costs, and how a step can turn out.
#pragma once

#include <algorithm>
#include <array>

enum class 强化暴击类型 { 锤炼成功, 暴击锤炼, 超暴击锤炼 };

namespace 装备强化 {

// A piece above this many times the sect's level cannot be strengthened.
inline constexpr int 等级倍数 = 3;

// The first entry serves levels 0 to 19, each further one ten levels, and the last all that remain.
inline constexpr std::array 强化所需银两{
    400,      659,      1087,     1793,      2958,      4880,      8051,      13284,     21918,     36164,   59670,
    98455,    162450,   268042,   442269,    729743,    1204075,   1986723,   3278092,   5408851,   8924604, 14725596,
    24297233, 40090432, 66149211, 109146198, 180091227, 297150528, 490298364, 808992295, 1334837308};

constexpr int 根据当前装备等级返回强化消耗银两(int 装备等级) {
  return 强化所需银两.at(std::clamp<int>(装备等级 / 10, 1, 强化所需银两.size()) - 1);
}

}  // namespace 装备强化
