// The dungeon board's maps: the kind of each cell, and the monsters that stand on them.
#pragma once

#include <array>
#include <map>
#include <string>

namespace 主副本Config {

enum class 副本格子 {
  银两1万5,
  银两2万,
  银两3万,
  闭关卷轴,
  行舟令,
  培养丹,
  立即获得奖励2 = 100,
  立即获得奖励3,
  立即获得奖励4,
  怪物1,
  怪物2,
  怪物3,
  特殊事件,
  Boss,
  VIP自选格,
};

inline constexpr int 地图数 = 10, 格子数 = 28;

// By map number, from 1.
inline std::map<int, std::array<副本格子, 格子数>> 主副本地图配置;
// By map number: the keys in 怪物对阵字典 of 怪物1, 怪物2 and 怪物3.
inline std::map<int, std::array<int, 3>> 地图怪物字典;
// Disciple ids by slot; 0 is an empty one.
inline std::map<int, std::array<int, 7>> 怪物对阵字典;

void 初始化();

// What the board writes on a cell.
std::string 格子名字(副本格子 格子);

}  // namespace 主副本Config
