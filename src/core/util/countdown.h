// The time left until a stamp of the program's clock, and the texts that screens make of it:
//
//   const auto left = Countdown::until(结束时间戳);
//   text("T倒计时").set(left.over() ? "活动已结束" : left.daysText() + "后活动结束");
//
// A timed event's screen says it with the two helpers at the end:
//
//   if (配置.活动id >= 1) 活动结束时间戳 = 读取结束年月日(配置.结束年月日);
//   text("T活动倒计时").set(活动倒计时(活动结束时间戳));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Countdown {
 public:
  explicit Countdown(std::int64_t seconds);  // Less than none is none.
  static Countdown until(std::int64_t stamp);

  bool over() const { return seconds_ == 0; }
  std::int64_t totalSeconds() const { return seconds_; }
  std::int64_t totalHours() const { return seconds_ / 3600; }

  std::int64_t days() const { return totalHours() / 24; }
  int hours() const { return static_cast<int>(totalHours() % 24); }
  int minutes() const { return static_cast<int>(seconds_ / 60 % 60); }
  int seconds() const { return static_cast<int>(seconds_ % 60); }

  // Screens differ in their words for hours ("时") and minutes ("分").
  std::string daysText(std::string_view hour = "小时", std::string_view minute = "分钟") const;  // 1天2小时3分钟4秒
  std::string hoursText(std::string_view hour = "小时", std::string_view minute = "分钟") const;  // 26小时3分钟4秒
  std::string minutesText(std::string_view minute = "分钟") const;                                // 1563分钟4秒

 private:
  std::int64_t seconds_;
};

// "1天1小时1分钟1秒后活动结束" until the stamp of the program's clock, and "活动已结束" once it has passed.
std::string 活动倒计时(std::int64_t 活动结束时间戳);

// The end of an event's schedule row, its 结束年月日 read as a local date and time ("2025-06-30 23:59:59", or a day
// alone for the midnight that begins it), as a stamp of the program's clock. An empty text is 0, long over; a text
// that is no date throws.
std::int64_t 读取结束年月日(const std::string& 结束年月日);
