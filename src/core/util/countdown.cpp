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
  return fmt::format("{}{}{}秒", seconds_ / 60, minute, seconds());
}
