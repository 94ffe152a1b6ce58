// The jianghu campaign's dungeons: a hundred of fifteen stages, each stage naming the drop event that it rolls.
#pragma once

#include <string>
#include <vector>

struct 副本关卡 {
  bool 是否闯关成功 = false;  // Only the campaign's own copy is ever marked.
  std::string 奖励id;
};

struct 闯江湖副本Data {
  int id副本 = -1;  // −1: no such dungeon, with neither name nor stages.
  std::string name副本;
  std::vector<副本关卡> 关卡;
};

namespace 副本Config {

inline constexpr int 首个副本id = 20000;
inline constexpr int 副本数量 = 100;
inline constexpr int 每副本关卡数 = 15;

// A record of its own at every call, so that what a caller marks never shows in another lookup.
闯江湖副本Data get副本Data(int id);

}  // namespace 副本Config
