// One disciple at a time goes into seclusion for 22 hours, and comes out a seclusion level higher.
#pragma once

#include <cstdint>
#include <optional>

#include "core/net/reply.h"

namespace 闭关数据 {

inline constexpr int 闭关卷轴ID = 16;
inline constexpr std::int64_t 闭关时间 = 79200;

struct 闭关状态 {
  int 碎片 = 0;
  int 当前闭关弟子id = 0;  // Below 1: nobody.
  std::int64_t 闭关开始时间戳 = 0;
};

struct 出关结果 {
  int 弟子id = 0;
  int 闭关等级 = 0;
  int 属性序号 = 0;  // 暴击, 防暴, 命中, 闪避, 格挡, 破招
};

// Scrolls that a disciple needs to enter; the first disciple enters its first three times for nothing.
int 所需闭关卷轴(int 弟子id, int 闭关等级);

// 灵石 to break a seclusion off with that many whole hours left.
int 计算破关所需元宝(int 剩余小时);

// Nothing when the server refused or did not answer; the second toasts.
std::optional<闭关状态> 向服务器读取资源信息();

// The scrolls now held, which it writes into the bag. Toasts its own failures.
std::optional<int> 闭关接口(int 弟子id);

// Writes the new seclusion level into the disciple, and the balances. Toasts its own failures.
std::optional<出关结果> 出关接口(int 弟子id);

}  // namespace 闭关数据
