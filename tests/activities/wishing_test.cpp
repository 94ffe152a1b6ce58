/*
 * Checks the free wish's countdown text at its edges: 90061 seconds read as 25 hours, not a day
 * and an hour.
 */
#include <gtest/gtest.h>

#include "activities/wishing/wishing_screen.h"

namespace {

TEST(Wishing, TheFreeWishCountdownKeepsHoursUnfoldedAndOffersTheWishBelowOneSecond) {
  EXPECT_EQ(许愿台C::免费倒计时文字(90061), "25时1分1秒后免费");
  EXPECT_EQ(许愿台C::免费倒计时文字(1), "0时0分1秒后免费");
  EXPECT_EQ(许愿台C::免费倒计时文字(3600), "1时0分0秒后免费");
  EXPECT_EQ(许愿台C::免费倒计时文字(0), "有1次免费机会");
  EXPECT_EQ(许愿台C::免费倒计时文字(-5), "有1次免费机会");
}

}  // namespace
