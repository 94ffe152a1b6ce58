// The tiers of sponsorship, the VIP levels that they lead to, and the rewards on the way.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/net/reward.h"

namespace 赞助配置 {

inline constexpr std::array 档位{6, 30, 98, 198, 328, 648, 898};

// By VIP level: the sponsorship in all that the next level takes.
inline constexpr std::array rmb对应等级ary{0,    6,     30,    90,    180,   500,   1000,  2000,  4000,
                                           8000, 15000, 23000, 30000, 40000, 50000, 60000, 70000, 80000};

struct 累赞档 {
  int 金额;
  奖励列表 奖励;
};

// The first is the reward for any sponsorship at all.
inline const auto 累赞奖励 = [] {
  using enum 奖励类型;
  return std::array<累赞档, 4>{{
      {1, {{装备, 1004, 1}, {道具, 3, 100}, {道具, 4, 5}, {银两, 0, 200000}}},
      {30, {{装备, 1503, 1}, {道具, 3, 200}, {道具, 5, 5}, {银两, 0, 500000}}},
      {98, {{装备, 2508, 1}, {道具, 30, 10}, {道具, 59, 10}, {银两, 0, 1000000}}},
      {198, {{道具, 53, 1}, {道具, 30, 30}, {道具, 8, 50}, {银两, 0, 2000000}}},
  }};
}();

inline constexpr int 特权级数 = 14;
std::string 特权文字(int vip);              // 1 to 14.
std::string_view vip礼包预览描述(int vip);  // 2 to 20.

}  // namespace 赞助配置
