// The qi-training game: runs of up to five steps that the server decides, gathering power until they are collected.
#pragma once

#include <optional>

#include "core/net/reply.h"

namespace 练功数据 {

inline constexpr int 练功丹ID = 67, 好运丹ID = 66;
inline constexpr int 练功次数上限 = 4;

struct 练功状态 {
  int 已练功次数 = 0;
  int 当前练功进度 = 0;  // 0: no run
  int 当前翻倍系数 = 0;  // 0 struck by cold, 2 doubled, 3 tripled
  int 累计未收功力 = 0;
};

// 灵石 to take a run of that many steps one step further.
int 继续练功价格(int 当前练功进度);

// Nothing when the server refused; "资源获取失败!" when it did not answer.
std::optional<练功状态> 向服务器读取资源信息();

// One step, with a luck pill or without. Writes the balances and the two pills' counts.
std::optional<练功状态> 练功接口(bool 使用蜂蜜);

// Writes the new 功力 total; the count of practices today comes back.
std::optional<int> 收攻方法();

}  // namespace 练功数据
