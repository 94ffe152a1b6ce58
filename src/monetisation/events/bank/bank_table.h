// The bank's notes: what each costs, and the eight rebates in 灵玉 that it pays as the sect rises.
#pragma once

#include <array>

namespace 钱庄Config {

enum 钱票 { 未购买, 铜票, 银票, 金票 };

inline constexpr std::array 钱票价格{0, 1000, 5000, 10000};  // by note

inline constexpr std::array 钱票领取对应等级{10, 15, 20, 25, 30, 35, 40, 45};
inline constexpr std::array 铜票返利Ary{300, 300, 400, 500, 500, 500, 500, 888};
inline constexpr std::array 银票返利Ary{1500, 1500, 2000, 2500, 2500, 2500, 2500, 4888};
inline constexpr std::array 金票返利Ary{3000, 3000, 4000, 5000, 5000, 5000, 5000, 9888};

}  // namespace 钱庄Config
