/*
 * Checks the server-following clock, the countdown texts and the date arithmetic against a device
 * calendar that the tests set by hand. setServerTime moves the program clock relative to that
 * calendar, so the calendar has to be set first. The calendar is shared between tests, so one that
 * reads the current time sets its own.
 */
#include <gtest/gtest.h>

#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "core/util/time_tools.h"

namespace {

using namespace std::chrono_literals;
using namespace QRTM::数学工具;
using namespace 时间管理脚本;

TEST(ProgramClock, CountsFromTheYearOneAndFollowsTheServer) {
  constexpr std::int64_t kDevice = 63'845'451'000;  // 2024-03-07 23:30, a Thursday.
  engine::calendar::set(DateTime::of(2024, 3, 7, 23, 30) + 900ms);
  EXPECT_EQ(获取系统时间戳(), kDevice);

  setServerTime(kDevice + 3600);
  // Setting the same server time twice must not add the hour twice.
  setServerTime(kDevice + 3600);
  EXPECT_EQ(获取当前DateTime(), DateTime::of(2024, 3, 8, 0, 30));
  EXPECT_EQ(获取当前周几(), 5);
  EXPECT_EQ(获取年_月_日(), "2024_3_8");
  EXPECT_EQ(获取年月日(), "2024/3/8");

  // Daily keys and the older countdowns stay on the device's clock.
  EXPECT_EQ(获取今日系统时间字符串(), "2024_3_7");
  // From 23:30:00.9 to 13:00 of the next day is 13:29:59.1, cut to whole seconds.
  EXPECT_EQ(getNowToNextDay6AM(), "13:29:59");
  // The server stands at kDevice + 3600, which leaves 5 seconds; by the device's clock it would be
  // 3605.
  EXPECT_EQ(Countdown::until(kDevice + 3605).totalSeconds(), 5);
  EXPECT_TRUE(Countdown::until(kDevice).over());

  EXPECT_ANY_THROW(fromStamp(INT64_MAX));
}

TEST(Countdown, Texts) {
  const Countdown left(93784);
  EXPECT_EQ(left.daysText(), "1天2小时3分钟4秒");
  // 93784 is 1 day, 2 hours, 3 minutes and 4 seconds; without a day field the hours run on to 24 +
  // 2 = 26.
  EXPECT_EQ(left.hoursText("时", "分"), "26时3分4秒");
  EXPECT_EQ(left.minutesText(), "1563分钟4秒");
  EXPECT_EQ(Countdown(-5).hoursText(), "0小时0分钟0秒");
}

TEST(Countdown, EventTexts) {
  constexpr std::int64_t kNow = 63'845'451'000;  // 2024-03-07 23:30.
  engine::calendar::set(DateTime::of(2024, 3, 7, 23, 30));
  // Makes server and device agree again, whatever an earlier test left behind.
  setServerTime(kNow);
  EXPECT_EQ(活动倒计时(kNow + 90061), "1天1小时1分钟1秒后活动结束");
  EXPECT_EQ(活动倒计时(kNow + 1), "0天0小时0分钟1秒后活动结束");
  EXPECT_EQ(活动倒计时(kNow), "活动已结束");
  EXPECT_EQ(活动倒计时(0), "活动已结束");

  EXPECT_EQ(读取结束年月日("2024-03-08 23:59:59"), kNow + 88199);
  // A bare date means its midnight, one second after 23:59:59 of the 8th.
  EXPECT_EQ(读取结束年月日("2024-3-9"), kNow + 88200);
  // Empty text becomes 0, which 活动倒计时 shows as ended, whereas text that is no date throws.
  EXPECT_EQ(读取结束年月日(""), 0);
  EXPECT_ANY_THROW(读取结束年月日("下周五"));
}

TEST(TimeTools, DurationTexts) {
  EXPECT_EQ(ToTimeFormat(59.99f), "00:00:59");
  EXPECT_EQ(ToTimeFormat(360062), "100:01:02");
  EXPECT_EQ(UpdateTime(599), "09:59");
  EXPECT_EQ(UpdateTime(3600), "60:00");

  const auto noon = DateTime::of(2024, 1, 31, 12);
  engine::calendar::set(noon);
  EXPECT_EQ(get倒计时(noon + 100h + 1s), "100:00:01");
  EXPECT_EQ(get倒计时(noon), "00:00:00");
  EXPECT_EQ(get倒计时(noon - 1ms), "0:0:0");
  EXPECT_EQ(getNowToNextDay6AM(), "25:00:00");
  EXPECT_EQ(getNowToDay_Hours(22), "10:00:00");
}

TEST(TimeTools, AWindowIncludesItsStartButNotItsEnd) {
  for (const auto& [time, phase] : {std::pair{10h - 1s, 0}, {10h, 1}, {22h - 1s, 1}, {22h, 2}}) {
    engine::calendar::set(DateTime::of(2024, 1, 1) + time);
    EXPECT_EQ(是否开始当天倒计时(10, 22), phase) << time.count();
  }
}

TEST(TimeTools, CountsDays) {
  const auto monday = DateTime::of(2024, 1, 1), tuesday = monday + 24h;
  for (int weekday = 0; weekday < 7; ++weekday) {
    // The end day counts too: Monday the 1st to Wednesday the 10th holds two each of Monday,
    // Tuesday and Wednesday and one of every other day. Weekday 0 is Sunday.
    EXPECT_EQ(TotalWeeks(monday, monday + 9 * 24h, weekday), weekday >= 1 && weekday <= 3 ? 2 : 1) << weekday;
  }
  EXPECT_EQ(TotalWeeks(monday, monday - 1h, 1), 0);
  EXPECT_EQ(TotalActivityDay(tuesday, tuesday + 14 * 24h, {1, 3}), 6);
  EXPECT_EQ(TotalActivityDay(monday, monday + 14 * 24h, {1, 3}), 7);

  EXPECT_EQ(DateDiff(tuesday - 1min, tuesday + 1min), 1);
  EXPECT_EQ(DateDiff(tuesday + 1min, tuesday - 1min), -1);
  // Full 24-hour days count here, while DateDiff counts the midnights crossed.
  EXPECT_EQ(GetNumberDays(tuesday - 1min, tuesday + 1min), 0);
  EXPECT_EQ(TotalNumSecond(monday, monday + 119s, 60), 1);
}

TEST(TimeTools, StampsRoundHalvesToEven) {
  EXPECT_EQ(获取时间戳({1500ms}), 2);
  EXPECT_EQ(获取时间戳({2500ms}), 2);
  // These are Unix seconds, unlike the program clock's, which count from the year one.
  EXPECT_EQ(时间戳换算成时间(1'704'067'200), DateTime::of(2024, 1, 1));
}

}  // namespace
