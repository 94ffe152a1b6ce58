// The awakening offer's clock, which the main page counts down.
#pragma once

#include <cstdint>

namespace 觉醒特惠D {

// In seconds of the corrected clock. The offer's list source sets it.
inline std::int64_t 觉醒特惠开始时间戳 = 0;

}  // namespace 觉醒特惠D
