// The daily tasks and their points chests. The server counts all progress; this is what it last said.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/net/reward.h"

struct 每日任务元 {
  int id = 0;
  std::string 任务内容;
  int 积分 = 0;
  int 进度max = 0;
  奖励列表 奖励;
  std::string 跳转UI;   // The module that the task's button opens.
  std::string 跳转UI1;  // For a task in the encounter hub: the feature whose opening level is tested,
  std::string 参数;     // and the info that the hub is opened with.
};

struct 固定奖励宝箱Data {
  int 所需积分 = 0;
  奖励列表 奖励;
};

namespace 每日任务Data {

inline std::map<int, 每日任务元> 配置;
inline std::vector<固定奖励宝箱Data> 每日宝箱配置, 每周宝箱配置, 每月宝箱配置;

inline int 今日积分 = 0, 本周积分 = 0, 本月积分 = 0;

// 1: claimed.
inline std::array<int, 5> 每日宝箱领取{}, 每周宝箱领取{}, 每月宝箱领取{};

inline std::set<int> 还没有完成的任务;

// Asks the main page to read its red dots at once, not at its next interval. The main page lowers it.
inline bool 进行了还没有完成的任务 = false;

void 初始化配置();

// Features call this when the player does something that counts for that task.
void 做任务(int 任务ID);

// Of the daily chests only.
bool 是否有未领取宝箱();

// Whether a task's row shows its red dot. Unless a chest is waiting, this also keeps 还没有完成的任务.
// A task that the table lacks is never finished and never pending.
bool 任务红点(int 任务ID, int 进度, int 领取状态);

}  // namespace 每日任务Data
