// What the server says about robbing fragments: who can be robbed, and what a one-click run came to.
#pragma once

#include <array>
#include <vector>

#include "alliance/arena/arena_record.h"
#include "core/net/reply.h"

// Only the first can be a real player. The others, and a first without a name, get a robot's name.
std::array<论剑Data, 3> 读取残章对手(Reply& reply);

struct 一键抢夺结果 {
  struct 弟子进度 {
    int 经验 = 0;
    int 等级 = 0;
  };

  int 获得门派经验 = 0;
  int 获得弟子经验 = 0;
  int 消耗元气 = 0;
  int 拼合数量 = 0;
  int 消耗元气丹 = 0;
  int 剩余元气丹 = 0;
  int 门派经验 = 0;
  int 门派等级 = 0;
  int 元气 = 0;
  std::vector<弟子进度> 上阵弟子;  // By lineup slot.

  // Leaves the cursor on the advertisement's own tail.
  static 一键抢夺结果 读取(Reply& reply);

  // Brings the disciples, the sect and the bag up to date.
  void 入账() const;
};
