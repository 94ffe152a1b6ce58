/*
 * Checks the cumulative spending event: the progress bar's curve, the gift table and the player's
 * state. The two reply handlers are called directly with hand-written bytes. Both must parse a
 * reply to its end before storing it, so a cut one throws and leaves the earlier values in place.
 */
#include "engine/codecs.h"
#include "engine/markup.h"
#include "monetisation/events/cumulative_spending/cumulative_spending_screen.h"
#include "support/game_test.h"

using CumulativeSpending = GameTest;

TEST_F(CumulativeSpending, TheBarStepsByHundredsPastTheFirstGift) {
  struct Case {
    int 消费;
    float 进度;
  };
  // Up to 4000 the bar rises evenly to 0.1. Beyond that each started hundred adds a step, first
  // 0.0045: 4001 and 4100 both give 0.1045, and 10000 gives 0.1 + 60 × 0.0045 = 0.37. Later
  // stretches climb more slowly.
  for (const auto& [消费, 进度] : {
           Case{0, 0},
           Case{2000, 0.05f},
           Case{4000, 0.1f},
           Case{4001, 0.1045f},
           Case{4100, 0.1045f},
           Case{4101, 0.109f},
           Case{10000, 0.37f},
           Case{20000, 0.6517f},
           Case{40000, 1.003f},
       }) {
    EXPECT_NEAR(累计消费C::get进度值(消费), 进度, 0.0005f) << 消费;
  }
  EXPECT_GT(累计消费C::get进度值(40000), 1.0f);
}

TEST_F(CumulativeSpending, GiftsAreReadWholeWithTheirShortCounts) {
  累计消费C 消费;
  // 碧玉 x1000 and a manual; equipment; nothing; 蓝灵石 x100.
  const std::string 礼包 = "01  02 03 0000 e803 10 0b00 0300  01 01 ed03 0100  00  01 05 0000 6400";
  ASSERT_TRUE(消费.本期累计消费礼包详情返回处理(Reply(engine::fromHex(engine::replaced(礼包, " ", "")))));
  EXPECT_EQ(消费.礼包.at(0), (奖励列表{{3, 0, 1000}, {16, 11, 3}}));
  EXPECT_EQ(消费.礼包.at(1), (奖励列表{{1, 1005, 1}}));
  EXPECT_TRUE(消费.礼包.at(2).empty());
  EXPECT_EQ(消费.礼包.at(3), (奖励列表{{5, 0, 100}}));

  // Cut in the last gift, or refused: what was read stays.
  EXPECT_ANY_THROW(消费.本期累计消费礼包详情返回处理(Reply(engine::fromHex("01 00 00 00 01 05"))));
  EXPECT_FALSE(消费.本期累计消费礼包详情返回处理(Reply(engine::fromHex("00"))));
  EXPECT_FALSE(消费.本期累计消费礼包详情返回处理(Reply()));
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(消费.礼包.at(3), (奖励列表{{5, 0, 100}}));
}

TEST_F(CumulativeSpending, TheStateIsReadWholeOrNotAtAll) {
  累计消费C 消费;
  ASSERT_TRUE(消费.累计消费信息返回处理(Reply(engine::fromHex("01 6daadcdf0e000000 10270000 01000100"))));
  EXPECT_EQ(消费.活动结束时间戳, 63'885'322'861);
  EXPECT_EQ(消费.当前累计消费, 10000);
  EXPECT_EQ(消费.领取情况, (std::array{1, 0, 1, 0}));

  // Carries 20000 as the new spending but only two of the four claim bytes, so a partial store
  // would show.
  EXPECT_ANY_THROW(消费.累计消费信息返回处理(Reply(engine::fromHex("01 0000000000000000 204e0000 0101"))));
  EXPECT_EQ(消费.当前累计消费, 10000);
  EXPECT_EQ(消费.活动结束时间戳, 63'885'322'861);
}
