// The server's clock. Times are local seconds since 0001-01-01 00:00, as on the wire.
#pragma once

#include <cstdint>
#include <optional>

namespace standin::calendar {

using Time = std::int64_t;

constexpr Time secondsPerDay = 86400;

// Stops the clock at a local reading in seconds since 1970; nothing lets the machine's time run again.
void freeze(std::optional<std::int64_t> secondsSince1970);

Time now();

// Running numbers: equal for two moments of the same day, week (from Monday) or month.
int day();
int week();
int month();

int weekday();      // Monday 0 to Sunday 6
int dayOfMonth();   // from 1
int monthOfYear();  // from 1
int hour();

}  // namespace standin::calendar
