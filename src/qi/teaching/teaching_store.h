// A visiting master teaches the disciples who stand in the experience slots.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/reply.h"

namespace 传授数据 {

inline constexpr int 仙酿ID = 59;
inline constexpr int 结果格数 = 6;

struct 受教弟子 {
  int 格子 = 0;  // The experience slot, and so the cell of the result.
  int 弟子ID = 0;
  int 旧等级 = 0;
  int 新等级 = 0;
};

struct 传授结果 {
  int 传授经验 = 0;
  std::vector<受教弟子> 弟子;
};

// `所需女儿红` is the 仙酿 that the master takes when it is offered. Nothing on a failure, which is silent.
std::optional<传授结果> 高人传授接口(std::int64_t 高人ID, bool 女儿红, int 所需女儿红);

// Writes the new levels and experience into the disciple store, and marks what the lineup must read again. The
// answer carries no count of 仙酿, so the jars spent (`花费女儿红`) leave the bag here, or the next offer would be
// sent with jars that are gone.
std::optional<传授结果> 高人传授返回处理(Reply reply, int 花费女儿红);

}  // namespace 传授数据
