// The goods of the ladder's two shops: the regular one, and the one that ladder points unlock.
#pragma once

#include <map>
#include <string>

#include "core/net/reward.h"

namespace 积分论剑数据 {

enum class 兑换要求 { 无要求, 达到积分 };

struct 论剑商店Data {
  兑换要求 要求{};
  奖励类型 兑换类型{};
  int 兑换id = 0;
  int 兑换数量 = 0;
  int 限制类型 = 0;
  int 限制次数 = 0;
  int 兑换价格 = 0;
  int 要求积分 = 0;
  std::string 描述;
  int 已兑换次数 = 0;  // From the server.
};

// By the server's key for the good.
inline std::map<int, 论剑商店Data> 论剑商店Dic, 论剑成就Dic;

// Needs the items and the equipment, for their descriptions.
void 初始化_论剑商店();

}  // namespace 积分论剑数据
