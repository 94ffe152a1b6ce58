/*
 * Follows the level fund from a failed first read through a later successful one to two claims,
 * checking the frames sent and the unclaimed-reward flag.
 */
#include "monetisation/funds/fund_store.h"

#include "shell/player/resources.h"
#include "support/game_test.h"

using Funds = GameTest;

TEST_F(Funds, TheLevelFundIsReadUntilThatSucceedsAndItsClaimsNameTheLastPaidTier) {
  auto& fund = 基金数据::获取(基金数据::升级);
  资源管理器::等级 = 5;
  EXPECT_FALSE(fund.是否有未领取的奖励());
  laterOccasion();

  // Only the second tier is bought, and the first row has been emptied.
  server.reply(
      "010001"
      "010001" +
      std::string(12 * 6, '0'));
  EXPECT_TRUE(fund.是否有未领取的奖励());
  EXPECT_TRUE(fund.已领完(0));

  server.reply("0100");
  fund.领取发电基金奖励(1, 2);
  EXPECT_EQ(server.frames().back(), fmt::format("67{}3a01010200", kAccount));
  server.reply("0100");
  fund.领取免费基金奖励(1);
  EXPECT_EQ(server.frames().back(), fmt::format("67{}3a01000200", kAccount));
  EXPECT_FALSE(fund.是否有未领取的奖励());
  // Two reads and two claims: once a read has succeeded, asking about unclaimed rewards sends
  // nothing more.
  EXPECT_EQ(server.frames().size(), 4u);
}
