// The viewing hall's offers: what watching an advertisement gives, and how often a day.
#pragma once

#include <map>

#include "core/net/reward.h"

namespace 观影堂Config {

struct 观影堂Data {
  int 每日观影上限 = 0;
  奖励展示Data 观影奖励;
};

// By offer id.
inline std::map<int, 观影堂Data> 观影堂配置;

void 初始化观影奖励();

}  // namespace 观影堂Config
