// The bounty: four rewards, claimed in turn, each for owning one more gold-grade beast, until the event ends.
#pragma once

#include <array>
#include <cstdint>

#include "core/net/reply.h"

namespace 侠客行数据 {

inline int 侠客行进度 = 0;  // Rewards claimed; the next one has this index.
inline std::int64_t 活动结束时间戳 = 0;

// The gold-grade beasts that each reward asks for.
inline constexpr std::array 侠客行要求{1, 2, 3, 4};
inline constexpr int 奖励数 = 侠客行要求.size();

// False while the next reward is out of reach, or all are claimed.
bool 可领下一个();

// A refusal keeps what was read before.
void 向服务器读取资源信息();
bool 资源信息返回处理(Reply reply);

// Shows and credits the reward, and moves on to the next.
bool 领赏接口();
bool 领赏返回处理(const Reply& reply);

}  // namespace 侠客行数据
