// How far the player has come on the mountains: the ladder, its elite mode and the grid, and how replies say so.
#pragma once

#include <array>
#include <vector>

#include "core/net/reply.h"

namespace 名山Data {

constexpr int 满星 = 3;
constexpr int 守卫数 = 4;
constexpr int 精英每日次数 = 10;
constexpr int 格数 = 9;

int 名山数();

struct 名山记录 {
  int 今日已经挑战次数 = 0;
  int 今日挑战上限次数 = 100;
  bool 名山首通奖励 = false;  // Taken.
  int 名山最高星级 = 0;

  int 剩余次数() const { return 今日挑战上限次数 - 今日已经挑战次数; }
  bool 可看广告加次数() const;
  void 记录胜利(int 得星);
};

struct 名山初始化数据 {
  int 当前名山关卡ID = 0;  // The frontier: the number of cleared mountains.
  std::vector<名山记录> 各山 = std::vector<名山记录>(名山数());
};

struct 精英名山记录 {
  int 最高得星 = 0;
  int 今日已经挑战次数 = 0;
  std::array<bool, 满星> 星级宝箱{};  // Taken.
};

struct 精英名山初始化数据 {
  int 当前精英名山关卡ID = 0;
  std::vector<精英名山记录> 各山 = std::vector<精英名山记录>(名山数());
};

// The frontier's grid. Cells are numbered row by row.
struct 九宫格数据 {
  std::array<int, 格数> 九宫格通关次数{};
  std::array<bool, 格数> 九宫格解锁情况{};
  bool 九宫格宝箱领取情况 = false;

  // Opens the closed cells beside that one, and returns them in rising order.
  std::vector<int> 九宫格解锁周围格(int 位置);
};

// Each reads from the reply's cursor. Only cleared mountains are listed.
名山初始化数据 读取各山(int 已通关, Reply& reply);
精英名山初始化数据 读取精英进度(精英名山初始化数据 原有, Reply& reply);
九宫格数据 读取九宫格(Reply& reply);

}  // namespace 名山Data
