// The time left until a stamp of the program's clock, and the texts that screens make of it:
//
//   const auto left = Countdown::until(结束时间戳);
//   text("T倒计时").set(left.over() ? "活动已结束" : left.daysText() + "后活动结束");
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
