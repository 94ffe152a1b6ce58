// The month's sign-in calendar, pulled from the server once a day, and what its five cumulative chests hold.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/net/reply.h"
#include "core/net/reward.h"

// Days are positions in the calendar, counted from 0. Each 情况 is 1 once signed or granted.
namespace 签到数据 {

inline int is首月 = 0;
inline int 签到第几日 = 0;
inline int 今日签到情况 = 0;
inline int 豪华签到情况 = 0;
inline int 累计签到次数 = 0;
inline int 补签日 = -1;  // The day that a make-up sign would fill.
inline std::vector<int> 今日前的签到情况;
inline std::array<int, 5> 累计宝箱情况{};

// The day of the month of the last pull that succeeded.
inline int 上次拉取服务器日 = -1;

// By chest, in the account's first month and afterwards.
inline std::map<int, 奖励列表> 首月签到累计奖励Dic;
inline std::map<int, 奖励列表> 签到累计奖励Dic;

void 初始化签到奖励配置();

// Sends nothing, and returns true, when today's state is here already.
bool 拉取签到服务器数据();
bool 拉取签到返回处理(Reply reply);

// Moves 补签日 back to the nearest earlier missed day, or to 0 when there is none.
void 回退补签日();

}  // namespace 签到数据
