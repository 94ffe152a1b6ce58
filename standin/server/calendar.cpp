/*
 * Supplies one local clock, either the machine's or a frozen reading, and derives the calendar
 * numbers from it. Days, weeks and hours are divisions of now(), while months go through a
 * std::chrono date built from the same day number. Freezing the clock therefore moves all of them
 * together.
 */
#include "standin/server/calendar.h"

#include <chrono>
#include <ctime>

namespace standin::calendar {
namespace {

constexpr int daysBefore1970 = 719162;

std::optional<std::int64_t> frozen;

std::int64_t machineTime() {
  const auto utc = std::time(nullptr);
  std::tm local{};
  localtime_r(&utc, &local);
  // Adding the zone's offset, daylight saving included, makes the count read as local time: at
  // UTC+8 it runs 28,800 seconds ahead.
  return utc + local.tm_gmtoff;
}

// std::chrono counts its days from 1970, so the offset that now() added comes off again.
std::chrono::year_month_day date() { return std::chrono::sys_days(std::chrono::days(day() - daysBefore1970)); }

}  // namespace

void freeze(std::optional<std::int64_t> secondsSince1970) { frozen = secondsSince1970; }

Time now() { return (frozen ? *frozen : machineTime()) + daysBefore1970 * secondsPerDay; }

int day() { return static_cast<int>(now() / secondsPerDay); }

// Day 0 was a Monday.
int week() { return day() / 7; }
int weekday() { return day() % 7; }

// Counts on across years: December 2023 is 24,287 and January 2024 is 24,288.
int month() { return static_cast<int>(date().year()) * 12 + monthOfYear() - 1; }
int dayOfMonth() { return static_cast<int>(static_cast<unsigned>(date().day())); }
int monthOfYear() { return static_cast<int>(static_cast<unsigned>(date().month())); }
int hour() { return static_cast<int>(now() % secondsPerDay / 3600); }

}  // namespace standin::calendar
