// How much the account has sponsored, and which of the rewards for it have been taken.
#pragma once

#include <array>

#include "core/net/reply.h"

// A `分页` is an index into 赞助配置::累赞奖励: 0 is the first sponsorship.
struct 赞助数据 {
  std::array<int, 7> 每个档位的充值次数{};
  int 累计充值金额 = 0;
  std::array<bool, 4> 是否领取过{};

  bool 首充是否领取过() const { return 是否领取过.front(); }

  // Also brings 元宝 and the VIP level up to date, and announces any 元宝 that have arrived.
  void 向服务器读取资源();
  bool 读取资源返回处理(Reply reply);

  void 领取首充奖励();
  void 领取累赞奖励(int 分页);
};
