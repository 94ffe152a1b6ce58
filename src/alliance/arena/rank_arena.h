// The rank arena's rules, and what the server says of the player's place in it.
#pragma once

#include <vector>

#include "alliance/arena/arena_record.h"
#include "core/net/reply.h"

// What holding a rank pays each evening.
int 根据排名获取此排名积分(int 排名);

// Below rank 1 the player is being placed, and has guards for opponents.
struct 论剑信息 {
  int 当前排名 = 0;
  int 论剑积分 = 0;
  int 定级进度 = 0;  // How many guards are beaten.
  std::vector<论剑Data> 论剑_在我之前List{}, 论剑_在我之后List{}, 论剑_定级赛List{};

  static 论剑信息 读取(Reply& reply);

  bool 已定级() const { return 当前排名 >= 1; }
  bool 可以挑战(int 排名) const;
};
