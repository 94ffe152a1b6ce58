// What the main campaign's elite and boss stages may drop. Only for show: the server decides what a battle yields.
#pragma once

#include <map>

#include "core/net/reward.h"

namespace 主线副本Config {

struct 掉落物 {
  int 掉落概率 = 0;
  奖励列表 list;
};

inline std::map<int, 掉落物> 精英掉落物配置;

void 初始化精英掉落物配置();

}  // namespace 主线副本Config
