// The requests that change one qi or one stack of fragments. Each toasts its own failure.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "qi/qi_record.h"

namespace 真气数据 {

bool 更改真气锁定状态接口(const 真气运行Data& 目标);
bool 向服务器发送合成真气接口(int 碎片id);

// Qi-sea points for the next level. Better qi cost more: the quality shifts the step along the table.
int 根据等级算出下一级经验(const 真气运行Data& 真气);

// On success the qi rises a level in place and the qi sea holds what the server says is left.
bool 向服务器发送强化(真气运行Data& 真气);

// On success the qi rises an advance level in place, the consumed twin leaves the store, and the qi sea holds what
// the server says is left.
bool 向服务器发送进阶(真气运行Data& 真气, std::int64_t 消耗ID);

// Each gives the qi-sea points gained, which it adds, and reads the qi list again, since the server decides what
// went into the furnace.
std::optional<std::int64_t> 向服务器发送熔炼(const 真气运行Data& 真气);
std::optional<std::int64_t> 向服务器发送批量熔炼(const std::vector<std::int64_t>& ID组);

// After a smelt. Should the read fail, the next look at the list tries again.
void 熔炼后重读真气列表();

}  // namespace 真气数据
