// Durations, countdowns and day counts on the device's own clock. What must agree with the server uses countdown.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/calendar.h"

namespace 时间管理脚本 {

using engine::DateTime;

// These stamps count seconds from 1970-01-01 00:00 on the same wall clock.
std::int64_t 获取时间戳(DateTime dt);
DateTime 时间戳换算成时间(std::int64_t utc);
DateTime 时间戳换算成时间2(std::int64_t longs);  // As clocks in China show it.

inline bool 判断是否过当天(std::int64_t) { return false; }
inline bool 判断是否过当天_(DateTime) { return false; }

std::string ToTimeFormat(float time);   // "00:01:02"
std::string UpdateTime(int inputTime);  // "01:05"

// The time from now, as "01:02:03".
std::string get倒计时(DateTime stoptime);  // "0:0:0" once it has passed.
std::string getNowToNextDay6AM();          // Despite its name, to 13:00 tomorrow.
std::string getNowToDay_Hours(int Hours);

// 0 before today's window, 1 within it, 2 after it.
int 是否开始当天倒计时(int 活动开始_hours, int 活动结束_hours);

// How often a weekday (0 is Sunday) falls in the span. Among activity days, Wednesday counts twice.
int TotalWeeks(DateTime AStart, DateTime AEnd, int AWeek);
int TotalActivityDay(DateTime AStart, DateTime AEnd, const std::vector<int>& 活动日);

int TotalNumSecond(DateTime AStart, DateTime AEnd, int seconds);  // Whole periods of that many seconds.
int GetNumberDays(DateTime start, DateTime end);                  // Whole periods of 24 hours.
int DateDiff(DateTime dateStart, DateTime dateEnd);               // Midnights crossed.

}  // namespace 时间管理脚本
