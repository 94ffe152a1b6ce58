/*
 * Checks when the sponsorship entry is open, how an event's dates are worded, and that two exits
 * of the announcements screen stay shut at level 1. The gate answers from static state, namely the
 * mode, the Vip level and the day's points, together with the calendar clock. SetUp therefore sets
 * a known starting point, and openAt moves the clock before each question.
 */
#include <gtest/gtest.h>

#include "activities/activity_registry.h"
#include "core/account.h"
#include "monetisation/notices/announcements_screen.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class SponsorshipGate : public testing::Test {
 protected:
  void SetUp() override {
    存档控制器::Instance().存档文件_.角色信息 = {{.账号 = "13000000001", .密码 = "", .区服 = 1}};
    活动工具C::赞助开放状态 = 2;
    资源管理器::Vip等级 = 1;
  }

  static bool openAt(int hour, int minute, int second = 0, int day = 1) {
    engine::calendar::set(engine::DateTime::of(2024, 3, day, hour, minute, second));
    return 公告C::根据时间判断赞助开放状态();
  }
};

TEST_F(SponsorshipGate, TheHourDecidesHowManyPointsItTakes) {
  struct Moment {
    int hour, minute, second, needed;
  };
  // Entries sit on both sides of a change, such as 12:04:59 needing 22 points and 12:05:00 needing
  // 12. A need of 0 means open to everyone, as before 9:00 and from 22:30.
  constexpr Moment moments[] = {{8, 59, 59, 0},   {9, 0, 0, 22},   {12, 4, 59, 22},  {12, 5, 0, 12},
                                {13, 29, 59, 12}, {13, 30, 0, 22}, {19, 59, 59, 22}, {20, 0, 0, 12},
                                {21, 59, 59, 12}, {22, 0, 0, 22},  {22, 29, 59, 22}, {22, 30, 0, 0}};
  for (int points = 0; points <= 22; ++points) {
    for (const auto [hour, minute, second, needed] : moments) {
      EXPECT_EQ(openAt(hour, minute, second), points >= needed) << hour << ":" << minute << " with " << points;
    }
    // Added after the checks, so each pass runs with exactly the points in its loop variable. The
    // clock still stands on day 1, which is why the 23 points gathered by the end count for
    // nothing on day 2.
    公告C::添加充值判断积分(1);
  }
  EXPECT_FALSE(openAt(10, 0, 0, 2)) << "yesterday's points do not count";
}

TEST_F(SponsorshipGate, TheModeDecidesWhoSeesIt) {
  // Each position in the string is a mode from 0 to 4. The loop counter is the static mode itself,
  // so it is left at 5 afterwards.
  const auto byMode = [](int hour) {
    std::string open;
    for (活动工具C::赞助开放状态 = 0; 活动工具C::赞助开放状态 <= 4; ++活动工具C::赞助开放状态) {
      open += openAt(hour, 0) ? 'y' : '-';
    }
    return open;
  };
  EXPECT_EQ(byMode(10), "-y---");
  // Mode 2 follows the hour: shut at 10:00 without points, open at 23:00 when none are needed. Vip
  // level 2 or a claimed code opens modes 2 and 3 even at 10:00.
  EXPECT_EQ(byMode(23), "-yy--");
  资源管理器::Vip等级 = 2;
  EXPECT_EQ(byMode(10), "-yyy-");
  资源管理器::Vip等级 = 0;
  资源管理器::领取过神秘码 = 1;
  EXPECT_EQ(byMode(10), "-yyy-");
}

TEST(Announcements, AnEventRunsFromItsFirstMidnightToItsLastSecond) {
  engine::calendar::set(engine::DateTime::of(2024, 3, 1, 15, 30));
  EXPECT_EQ(公告C::活动时间(15, 0), "2024年03月01日00:00:00--2024年03月15日23:59:59");
  // The first number is the length in days, counting the first; the second is how many days ago it
  // began. Six days before 1 March 2024 is 24 February, as the year is a leap year, and the
  // seventh day is 1 March.
  EXPECT_EQ(公告C::活动时间(7, 6), "2024年02月24日00:00:00--2024年03月01日23:59:59");
}

using AnnouncementsScreen = GameTest;

// The events' buttons are played in the tour; these two ways out are bound to no control.
TEST_F(AnnouncementsScreen, TheAllianceAndTheFameShopStayShutBelowTheirLevels) {
  资源管理器::等级 = 1;
  openScreen("公告");
  const auto screen = UIManager::instance->已创建页面("公告");
  screen.call("前往活动页面方法", 10);
  EXPECT_EQ(takeToast(), "训练师等级需达到<color=red>10</color>");
  screen.call("前往活动页面方法", 700);
  EXPECT_EQ(takeToast(), "训练师等级需达到<color=red>2</color>");
  EXPECT_TRUE(UIManager::instance->页面显示中("公告"));
  EXPECT_FALSE(UIManager::instance->页面显示中("联盟") || UIManager::instance->页面显示中("奇遇"));
}

}  // namespace
