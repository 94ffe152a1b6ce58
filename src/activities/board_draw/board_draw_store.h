// The board of pieces: each placement draws a reward, and the placements of a cycle earn three fixed rewards.
#pragma once

#include <array>
#include <cstdint>

#include "core/net/reply.h"
#include "core/net/reward.h"

namespace 棋局数据 {

inline bool 已读取 = false;  // Nothing to show before the first reading.
inline int 已下棋数 = 0;     // In the current cycle.
inline std::array<奖励展示Data, 3> 固定奖励ary{};
inline std::array<int, 3> 固定奖励领取情况{};  // 1 once claimed.
inline int 今日已下银两次数 = 0;               // 0 while today's placement for 碧玉 is open.
inline 奖励列表 奖励List;                      // Of the last placement or claim.
inline int 领取固定index = 0;                  // The tier being claimed, from 1.

// Raises the hub's loading flag meanwhile.
void 向服务器读取棋局信息();
bool 棋局信息返回处理(Reply reply);

// Each shows and credits what was won, and stores the totals that the server charged. A failure shows nothing.
bool 下一子接口();
bool 下一子返回处理(Reply reply);
bool 下十子接口();
bool 下十子返回处理(Reply reply);

// `index` is the tier, from 1. The third starts a new cycle.
bool 领取固定奖励接口(int index);
bool 领取固定奖励返回处理(Reply reply);

}  // namespace 棋局数据
