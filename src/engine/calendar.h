// Dates and times as a wall clock shows them, with no zone attached, and the device's calendar clock.
#pragma once

#include <chrono>
#include <string>

namespace engine {

struct DateTime {
  using Milliseconds = std::chrono::milliseconds;

  Milliseconds sinceEpoch{};  // From 1970-01-01 00:00.

  // Throws for a date or a time of day that does not exist.
  static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int weekday() const;    // 0 is Sunday.
  DateTime date() const;  // The midnight before.

  DateTime operator+(Milliseconds span) const { return {sinceEpoch + span}; }
  DateTime operator-(Milliseconds span) const { return {sinceEpoch - span}; }
  Milliseconds operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
  auto operator<=>(const DateTime&) const = default;
};

namespace calendar {

// The device's local time.
DateTime now();

// Detaches the calendar from the device: from here on it moves only with the engine's frames.
void set(DateTime time);

// What the clocks of a zone (such as "Asia/Shanghai") show when the local ones show `local`.
DateTime inZone(DateTime local, const std::string& zone);

}  // namespace calendar
}  // namespace engine
