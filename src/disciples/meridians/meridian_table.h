// The names of the acupoints, thirty in each of the eight meridians.
#pragma once

#include <map>
#include <string>

namespace 经脉config {

inline constexpr int 经脉数 = 8;
inline constexpr int 每脉穴位数 = 30;

// Keyed "meridian_acupoint", both counted from 1.
inline std::map<std::string, std::string> 经脉配置字典;

void 初始化配置();

// Both counted from 1. Throws for an acupoint that does not exist.
const std::string& 穴位名(int 第几条, int 第几穴位);

}  // namespace 经脉config
