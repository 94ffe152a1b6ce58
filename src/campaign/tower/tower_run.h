// The day and the open run of a tower as the server last told them, and the blocks of its replies.
#pragma once

#include <array>
#include <vector>

#include "core/net/reply.h"

// The three teams on offer. The arrays go by star factor less one; the wire has the hard team first.
struct 血战对手 {
  std::array<int, 3> 怪idx{}, 怪队人数{};

  static 血战对手 读取(Reply& reply);
  int 首位弟子(int 倍数) const;
};

struct 血战进度 {
  static constexpr std::array 选择所需星{3, 15, 30};

  int 今日预计排名 = 0;  // 44: beyond place 20.
  int 已守卫次数 = 0, 守卫次数上限 = 0;
  int 今日最高闯关数 = 0, 今日最高得星 = 0;
  int 今日挑战难度 = 0, 昨日挑战难度 = 0, 难度解锁进度 = 0;
  int 往日最高闯关数 = 0;  // Yesterday's; in the event tower, of all time.
  int 难1跳过进度 = 0;

  int 当前关数 = 0;  // The next battle's floor; 0 without a run.
  int 当前得星 = 0, 剩余得星 = 0;
  血战对手 对手;
  int 额外奖励倍数 = 0;
  std::array<int, 4> 加成{};  // Attack, defence, health, inner power, in percent.

  // Offers that wait their turn. The three digits of each are the kinds of its options.
  std::vector<int> 加强属性List;
  int 批量加强属性index = 0;

  // Each takes its block of a reply. Call them on a copy, so that a short reply changes nothing.
  void 读取信息(Reply& reply, bool 带跳过进度);
  void 读取开局(Reply& reply, bool 跳过关卡);
  void 读取批量加强(Reply& reply);
  void 读取加成(Reply& reply);

  bool 有批量加强() const;
  int 距下一个(int 间隔) const { return 间隔 - (当前关数 - 1) % 间隔; }
  void 更新今日最高();
  void 清空本轮();
};
