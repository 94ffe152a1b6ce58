// The two timed ways to gain qi: the ordinary practice, paid in silver, and the secret room's one practice a day.
// A request that fails changes nothing and shows nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/net/reply.h"
#include "core/util/countdown.h"
#include "engine/calendar.h"

struct 练气模式 {
  int 练气次数;
  int 练气所需银两;
  std::int64_t 练气所需时间;
};

// Modes 1 to 3.
inline constexpr std::array<练气模式, 3> 练气模式表{{
    {10, 220'000, 3600},
    {100, 2'200'000, 28800},
    {1000, 22'000'000, 72000},
}};

struct 收气结果 {
  int 真气个数 = 0;
  int 气海点数 = 0;
};

class 练气数据 {
 public:
  bool 练气状态 = false;  // Running, or waiting to be collected.

  static int 跳过练气上限(int Vip等级, bool 有月卡);
  bool 可以跳过() const;
  Countdown 剩余() const { return Countdown::until(练气开始时间戳 + 练气所需时间); }

  bool 向服务器读取练气信息();
  bool 练气信息返回处理(Reply reply);
  bool 向服务器发送练气接口(int 模式);
  bool 练气返回处理(const Reply& reply, int 模式);
  std::optional<收气结果> 向服务器发送收气接口(int 甲乙真气自动转化为气海);

 private:
  std::optional<收气结果> 收气返回处理(Reply reply);

  std::int64_t 练气开始时间戳 = 0;
  std::int64_t 练气所需时间 = 3600;
  int 跳过练气次数 = 0;
};

class 密室练气数据 {
 public:
  static constexpr int 所需灵石 = 350;

  bool 高级练气状态 = false;
  int 今日练气情况 = 0;  // 1 once today's practice has been started.
  int 广告减少时间次数 = 0;

  Countdown 剩余() const;

  // Reads the status, unless that has succeeded today.
  void 按需读取();
  bool 向服务器发送高级练气接口();
  bool 向服务器发送高级收气接口();

 private:
  bool 向服务器读取高级练气信息();
  bool 高级练气信息返回处理(Reply reply);
  bool 高级练气返回处理(Reply reply);
  bool 高级收气返回处理(Reply reply);

  std::int64_t 高级练气开始时间戳 = 0;
  std::optional<engine::DateTime> 上次读取日;
};
