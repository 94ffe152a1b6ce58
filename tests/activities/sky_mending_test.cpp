/*
 * Checks the sky mending screen's static helpers and the date parser with plain values, without a
 * server or a game fixture. The cases sit on the edges where a result changes: a spending tier,
 * the last second of a countdown, a date with or without its time.
 */
#include <gtest/gtest.h>

#include "activities/sky_mending/sky_mending_screen.h"
#include "core/util/math_tools.h"

namespace {

TEST(SkyMending, RebatesGoByTierInSinglePrecision) {
  struct Case {
    int 消费, 灵玉, 岚誉点;
  };
  // The first rebate jumps at 5000, 20000, 50000 and 100000, to 10, 17, 22 and 30 percent of the
  // whole sum; the second is a tenth throughout. Fractions are dropped: 19999 gives 1999.
  for (const auto [消费, 灵玉, 岚誉点] : {
           Case{0, 0, 0},
           Case{4999, 0, 499},
           Case{5000, 500, 500},
           Case{19999, 1999, 1999},
           Case{20000, 3400, 2000},
           Case{49999, 8499, 4999},
           Case{50000, 11000, 5000},
           Case{99999, 21999, 9999},
           Case{100000, 30000, 10000},
           Case{123457, 37037, 12345},
       }) {
    EXPECT_EQ(助力女娲C::灵玉返还(消费), 灵玉) << 消费;
    EXPECT_EQ(助力女娲C::岚誉点返还(消费), 岚誉点) << 消费;
  }
}

TEST(SkyMending, TheCountdownKeepsDaysApartAndEndsBelowOneSecond) {
  EXPECT_EQ(助力女娲C::倒计时文字(86400 + 2 * 3600 + 3 * 60 + 4), "1天2小时3分钟4秒后活动结束");
  EXPECT_EQ(助力女娲C::倒计时文字(59), "0天0小时0分钟59秒后活动结束");
  EXPECT_EQ(助力女娲C::倒计时文字(1), "0天0小时0分钟1秒后活动结束");
  EXPECT_EQ(助力女娲C::倒计时文字(0), "活动已结束,奖励通过传音发放");
  // This needs 64 bits: cut to 32 it would become 1424509440, and the countdown would start again.
  EXPECT_EQ(助力女娲C::倒计时文字(-63'000'000'000), "活动已结束,奖励通过传音发放");
}

TEST(SkyMending, AnEndDateWithoutATimeIsTheMidnightThatBeginsIt) {
  using namespace QRTM::数学工具;
  EXPECT_EQ(toStamp(解析日期("2025-6-11")), toStamp(engine::DateTime::of(2025, 6, 11)));
  EXPECT_EQ(toStamp(解析日期("2025/06/11 20:30")), toStamp(engine::DateTime::of(2025, 6, 11, 20, 30)));
  EXPECT_EQ(toStamp(解析日期("2025-6-11 20:30:15")), toStamp(engine::DateTime::of(2025, 6, 11, 20, 30, 15)));
  EXPECT_ANY_THROW(解析日期("六月十一"));
  EXPECT_ANY_THROW(解析日期("2025-6-11 20"));
}

}  // namespace
