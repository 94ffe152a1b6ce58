/*
 * Checks the reads of sign-in, today's events and cards against scripted replies. They cover how
 * fields are laid out, when a request is sent at all, and what remains after a failed read.
 */
#include "activities/activity_registry.h"
#include "activities/sign_in/sign_in_store.h"
#include "engine/calendar.h"
#include "monetisation/cards/card_store.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

using DailyReads = GameTest;

TEST_F(DailyReads, SignInIsPulledOnceADayButAgainAfterAFailure) {
  using namespace 签到数据;
  server.reply("00");
  EXPECT_FALSE(拉取签到服务器数据());
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");

  server.reply("01 01 03 00 02 01 0100000000 03 010001 01");
  EXPECT_TRUE(拉取签到服务器数据());
  // Answered from what is held: the two frames are the failed read and the first good one.
  EXPECT_TRUE(拉取签到服务器数据());
  EXPECT_THAT(server.frames(), SizeIs(2));
  EXPECT_EQ(std::tuple(is首月, 签到第几日, 今日签到情况, 累计签到次数, 补签日, 豪华签到情况),
            std::tuple(1, 3, 0, 2, 1, 1));
  EXPECT_THAT(今日前的签到情况, ElementsAre(1, 0, 1));

  // A new day permits another request. Its reply is cut short, so the day stays 3 although the 4
  // had arrived.
  engine::calendar::set(engine::calendar::now() + 24h);
  server.reply("01 00 04 01");
  EXPECT_ANY_THROW(拉取签到服务器数据());
  EXPECT_EQ(签到第几日, 3);
}

TEST_F(DailyReads, TodaysEvents) {
  using namespace 活动工具C;
  // Ids are signed 16-bit numbers, so ffff is read as -1.
  server.reply("01 f803 04 ea03 ffff 05 6d00 06 0100 0700 02 03");
  ASSERT_TRUE(读取今日活动列表());
  EXPECT_EQ(std::tuple(抽卡活动第几天, 皇宫装备ID1, 皇宫装备ID2, 皇宫活动第几天), std::tuple(4, 1002, -1, 5));
  EXPECT_EQ(std::tuple(礼包活动第几天, 仙法活动ID2, 仙法活动第几天, 赞助开放状态), std::tuple(6, 7, 2, 3));
  EXPECT_THAT(获取抽卡活动描述(), testing::StartsWith("鬼车"));
  EXPECT_THAT(获取礼包活动描述(), testing::HasSubstr("带来寻宝礼包(限时)"));
}

TEST_F(DailyReads, Cards) {
  using namespace 月卡数据;
  server.reply("01 1e000000 01 00 01 05000064000000 00 01 00 01 00 02 040000d4030000 001e000a000000");
  ASSERT_TRUE(向服务器读取资源());
  EXPECT_EQ(std::tuple(月卡剩余天数, 今日月卡奖励领取情况, 本月月卡礼包领取情况), std::tuple(30, 1, 0));
  EXPECT_EQ(std::tuple(终身卡激活情况, 终身卡首次奖励领取情况, 今日终身卡卡奖励领取情况), std::tuple(1, 0, 1));
  EXPECT_THAT(每日奖励list, ElementsAre(奖励展示Data{5, 0, 100}));
  EXPECT_THAT(终身卡礼包奖励list, ElementsAre(奖励展示Data{4, 0, 980}, 奖励展示Data{0, 30, 10}));

  // No reply is queued, so the read fails with a toast and the 30 days remain.
  EXPECT_FALSE(向服务器读取资源());
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!!");
  EXPECT_EQ(月卡剩余天数, 30);
}

}  // namespace
