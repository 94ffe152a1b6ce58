/*
 * Turns a stamp into the seconds left, never below zero, and formats them for the screens. The
 * largest unit of each text carries the whole remainder, so nothing is lost when days or hours are
 * left out.
 */
#include "core/util/countdown.h"

#include <algorithm>

#include "core/util/math_tools.h"

Countdown::Countdown(std::int64_t seconds) : seconds_(std::max<std::int64_t>(seconds, 0)) {}

Countdown Countdown::until(std::int64_t stamp) { return Countdown(stamp - QRTM::数学工具::获取系统时间戳()); }

std::string Countdown::daysText(std::string_view hour, std::string_view minute) const {
  return fmt::format("{}天{}{}{}{}{}秒", days(), hours(), hour, minutes(), minute, seconds());
}

std::string Countdown::hoursText(std::string_view hour, std::string_view minute) const {
  return fmt::format("{}{}{}{}{}秒", totalHours(), hour, minutes(), minute, seconds());
}

std::string Countdown::minutesText(std::string_view minute) const {
  // Whole minutes, not minutes(), which starts again at each hour: 93784 seconds give 1563 and 4.
  return fmt::format("{}{}{}秒", seconds_ / 60, minute, seconds());
}

std::string 活动倒计时(std::int64_t 活动结束时间戳) {
  const auto 剩余 = Countdown::until(活动结束时间戳);
  // At the very second of the stamp nothing is left, so the event already counts as ended.
  return 剩余.over() ? "活动已结束" : 剩余.daysText() + "后活动结束";
}

std::int64_t 读取结束年月日(const std::string& 结束年月日) {
  if (结束年月日.empty()) return 0;
  return QRTM::数学工具::toStamp(QRTM::数学工具::解析日期(结束年月日));
}
