/*
 * Turns time spans into countdown texts, stamps and day counts. The countdowns read the clock anew
 * on each call, reduce the span to whole seconds and split those, whereas the day counts depend
 * only on their arguments.
 */
#include "core/util/time_tools.h"

#include "core/util/math_tools.h"

namespace 时间管理脚本 {
namespace {

using engine::calendar::now;
using QRTM::数学工具::拼接对齐串;
using std::chrono::days;
using std::chrono::hours;

constexpr int kWednesday = 3;

int wholeSeconds(DateTime::Milliseconds span) { return engine::toInt(std::chrono::duration<double>(span).count()); }

// Hours do not wrap at 24: 90061 seconds are 25 hours, 1 minute and 1 second.
std::string clockText(DateTime::Milliseconds span) {
  const int seconds = wholeSeconds(span);
  return 拼接对齐串(seconds / 3600) + ":" + 拼接对齐串(seconds / 60 % 60) + ":" + 拼接对齐串(seconds % 60);
}

DateTime::Milliseconds timeOfDay() {
  const DateTime time = now();
  return time - time.date();
}

}  // namespace

// Rounds to the nearest second instead of dropping the fraction.
std::int64_t 获取时间戳(DateTime dt) { return std::chrono::round<std::chrono::seconds>(dt.sinceEpoch).count(); }
DateTime 时间戳换算成时间(std::int64_t utc) { return {std::chrono::seconds(utc)}; }

DateTime 时间戳换算成时间2(std::int64_t longs) {
  // The zone is applied before the stamp is added, so the offset does not depend on the stamp.
  return engine::calendar::inZone({}, "Asia/Shanghai") + std::chrono::seconds(longs);
}

std::string ToTimeFormat(float time) {
  const int seconds = engine::toInt(time);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string UpdateTime(int inputTime) { return 拼接对齐串(inputTime / 60) + ":" + 拼接对齐串(inputTime % 60); }

std::string get倒计时(DateTime stoptime) {
  const auto left = stoptime - now();
  return left.count() < 0 ? "0:0:0" : clockText(left);
}

// At 14:00 this is 24 + 13 − 14 = 23 hours.
std::string getNowToNextDay6AM() { return clockText(days(1) + hours(13) - timeOfDay()); }
std::string getNowToDay_Hours(int Hours) { return clockText(hours(Hours) - timeOfDay()); }

int 是否开始当天倒计时(int 活动开始_hours, int 活动结束_hours) {
  const auto time = timeOfDay();
  if (time < hours(活动开始_hours)) return 0;
  // The end hour is exclusive: with 9 and 18, 09:00 gives 1 and 18:00 already gives 2.
  return time < hours(活动结束_hours) ? 1 : 2;
}

int TotalWeeks(DateTime AStart, DateTime AEnd, int AWeek) {
  const int 天数 = GetNumberDays(AStart, AEnd);
  const int daysToFirst = (AWeek - AStart.weekday() + 7) % 7;
  // Each whole week holds the weekday once; the remainder adds one if it reaches the first
  // occurrence. From a Monday, 9 days count Wednesday twice: 9 / 7 = 1, and the 2 days left reach
  // it.
  const bool inLastWeek = (AEnd - AStart) % std::chrono::weeks(1) >= days(daysToFirst);
  return 天数 / 7 + (inLastWeek ? 1 : 0);
}

int TotalActivityDay(DateTime AStart, DateTime AEnd, const std::vector<int>& 活动日) {
  int total = 0;
  for (const int weekday : 活动日) total += TotalWeeks(AStart, AEnd, weekday) * (weekday == kWednesday ? 2 : 1);
  return total;
}

int TotalNumSecond(DateTime AStart, DateTime AEnd, int seconds) {
  return engine::divide(wholeSeconds(AEnd - AStart), seconds);
}

int GetNumberDays(DateTime start, DateTime end) { return static_cast<int>((end - start) / days(1)); }
// Cutting both to midnight first makes 23:00 to 01:00 count as 1 day, where GetNumberDays gives 0.
int DateDiff(DateTime dateStart, DateTime dateEnd) { return GetNumberDays(dateStart.date(), dateEnd.date()); }

}  // namespace 时间管理脚本
