/*
 * Sends the main campaign's requests to the test server and checks what the replies change:
 * chapter progress, stars, attempts, silver and the claim of a first clear. A reply cut short must
 * throw before anything is booked, while a refused or lost one makes the request return false. The
 * challenge requests take the chapter by reference, so the tests look at their own copy
 * afterwards.
 */
#include "battle/replay/battle_reply.h"
#include "campaign/main/campaign_store.h"
#include "campaign/main/first_clear_store.h"
#include "core/ui/ui_manager.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 主线副本Data;
using testing::ElementsAre;

using MainCampaign = GameTest;

TEST_F(MainCampaign, ReadsAPairForEachChapterUpToTheFrontier) {
  // Progress 1 brings two chapters. The pairs run across the groups as written: 01 1b is a chest
  // waiting and 27 stars, and 01 04 is chapter 2 with its 4 stars.
  server.reply("01 0100 01 1b01 0400 01");
  读取副本大进度接口();

  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("67{}2800", kAccount)));
  EXPECT_EQ(大副本进度, 1);
  EXPECT_TRUE(大副本信息Dic.at(1).是否有未领取宝箱);
  EXPECT_EQ(大副本信息Dic.at(2).副本总得星, 4);
  EXPECT_TRUE(有开区冲关活动);
}

TEST_F(MainCampaign, ReadsOnlyTheClearedStagesAndALimitForEachEliteAndTheBoss) {
  // Two stages are cleared, with 3 and 2 stars, and were challenged 0x63 = 99 times and once
  // today, which leaves 0 and 98 of 99. The last bytes 0, 1 and 2 give limits of 30, 60 and 90 to
  // stages 4, 7 and 8.
  server.reply("01 02 010000 0302 6300 0100 000102");
  ASSERT_TRUE(读取副本关卡信息接口(3));

  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("67{}29030000", kAccount)));
  const auto& 副本 = 副本信息Dic.at(3);
  EXPECT_THAT(副本.宝箱领取情况, ElementsAre(true, false, false));
  EXPECT_THAT(副本.关卡得星, ElementsAre(3, 2, 0, 0, 0, 0, 0, 0, 0));
  for (const auto& [关卡, 剩余] : {std::pair{0, 0}, {1, 98}, {4, 30}, {7, 60}, {8, 90}})
    EXPECT_EQ(副本.剩余次数(关卡), 剩余) << 关卡;
}

TEST_F(MainCampaign, TenChallengesCutShortBookNothing) {
  // Won with 500 silver, then the count of battles and the drop flag, which the second reply lacks.
  const std::string settlement = "01 01 00 2c010000 0c00 1400 f4010000 00000000 00 00";
  资源管理器::银两 = 0;
  副本信息 副本{.副本id = 1, .副本进度 = 9, .关卡得星 = std::vector(9, 3), .今日挑战次数 = std::vector(9, 0)};

  server.reply(settlement);
  EXPECT_ANY_THROW(十连挑战接口(副本, 1));
  EXPECT_FALSE(战斗结算管理器C::本场战斗结算);
  EXPECT_EQ(副本.今日挑战次数.at(1), 0);
  EXPECT_EQ(资源管理器::银两, 0);
  EXPECT_FALSE(UIManager::instance->页面显示中("战斗结算"));

  // The same reply with its last two bytes, 0a being the ten battles, is booked, so the throw
  // above came from their absence alone.
  server.reply(settlement + " 0a 00");
  ASSERT_TRUE(十连挑战接口(副本, 1));
  EXPECT_EQ(副本.今日挑战次数.at(1), 10);
  EXPECT_EQ(资源管理器::银两, 500);
  EXPECT_TRUE(UIManager::instance->页面显示中("战斗结算"));
}

// Neither says a word to the player when it fails: the error log has it, whether the reply was refused or lost.
TEST_F(MainCampaign, AFailedTenChallengeOrExtraAttemptIsLogged) {
  副本信息 副本{.副本id = 1, .副本进度 = 9, .关卡得星 = std::vector(9, 3), .今日挑战次数 = std::vector(9, 0)};
  const std::pair<bool (*)(副本信息&, int), const char*> 各请求[] = {{十连挑战接口, "挑战失败"},
                                                                     {增加挑战次数接口, "增加挑战次数失败"}};
  for (const auto& [请求, 日志] : 各请求) {
    for (const bool 有回复 : {true, false}) {
      if (有回复) server.reply("05");
      testing::internal::CaptureStderr();
      EXPECT_FALSE(请求(副本, 1));
      EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(fmt::format("[warning] {}", 日志)))
          << 日志 << (有回复 ? ", refused" : ", lost");
      EXPECT_EQ(takeToast(), "");
    }
  }
  EXPECT_EQ(副本.今日挑战次数.at(1), 0);
}

TEST_F(MainCampaign, AChallengeCutShortInItsReportChangesNothing) {
  副本信息 副本{.副本id = 1, .副本进度 = 0, .关卡得星 = std::vector(9, 0), .今日挑战次数 = std::vector(9, 0)};
  大副本进度 = 0;
  // A win of three stars, then a report that ends inside its second list.
  server.reply("01 01 00 2c010000 0c00 1400 f4010000 00000000 00 00  01 00 6400 6400 0100 a1 0500 01");
  // The settlement in front is whole and could be booked by itself, so the report has to be read
  // to its end before either is used.
  EXPECT_ANY_THROW(闯江湖接口(副本, 0));
  EXPECT_FALSE(战斗结算管理器C::本场战斗结算);
  EXPECT_FALSE(UIManager::instance->页面显示中("战斗"));
  EXPECT_EQ(副本.副本进度, 0);
  EXPECT_THAT(副本.今日挑战次数, testing::Each(0));
}

TEST_F(MainCampaign, ClaimsAFirstClearWithAFrameThatHasNoTrailingZero) {
  server.reply("01 02 0500 06014100");
  区服首通Data::获取首通奖励列表接口();
  server.reply("72");

  EXPECT_FALSE(区服首通Data::领取区服首通奖励(6));
  // After 2d comes the id 6 in two bytes, so the final 00 is its high byte.
  EXPECT_EQ(server.frames().back(), fmt::format("67{}2d0600", kAccount));
  EXPECT_EQ(takeToast(), "该奖励已经领取过了");
}

}  // namespace
