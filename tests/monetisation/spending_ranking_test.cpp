#include "engine/codecs.h"
#include "monetisation/events/spending/spending_screen.h"
#include "support/game_test.h"

using SpendingRanking = GameTest;

TEST_F(SpendingRanking, TheRowsBelowThePlayerArePlacedAfterItAndACutReplyChangesNothing) {
  消费排行C 排行;
  // Place 4 (from 0): one row above at place 1, two below.
  const auto 完整 = engine::fromHex(
      "01 04 01"
      "  01 02 4142 10270000 0102030405060708"
      "02"
      "  01 43 0f270000 0101010101010101"
      "  00 0e270000 0202020202020202");
  ASSERT_TRUE(排行.查询排行榜返回处理(Reply(完整)));
  EXPECT_EQ(server.frames().size(), 0u);
  EXPECT_EQ(排行.自己的排行榜排名, 4);
  ASSERT_EQ(排行.在我之前List.size(), 1u);
  EXPECT_EQ(排行.在我之前List.at(0).玩家排名, 1);
  EXPECT_EQ(排行.在我之前List.at(0).玩家名字, "AB");
  EXPECT_EQ(排行.在我之前List.at(0).消费金额, 10000);
  EXPECT_EQ(排行.在我之前List.at(0).头像数据, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(排行.在我之后List.size(), 2u);
  EXPECT_EQ(排行.在我之后List.at(0).玩家排名, 6);
  EXPECT_EQ(排行.在我之后List.at(0).玩家名字, "C");
  EXPECT_EQ(排行.在我之后List.at(1).玩家排名, 7);
  EXPECT_EQ(排行.在我之后List.at(1).玩家名字, "");
  EXPECT_EQ(排行.在我之后List.at(1).消费金额, 9998);

  // A reply cut in its last row, and a refusal, leave the last rows as they were.
  // The cut replies name another place, so a reply stored in part would show.
  auto 截断 = engine::Bytes(完整.begin(), 完整.end() - 3);
  截断.at(1) = 7;
  EXPECT_ANY_THROW(排行.查询排行榜返回处理(Reply(截断)));
  EXPECT_ANY_THROW(排行.查询排行榜返回处理(Reply(engine::fromHex("01 07 01 01 02 41"))));  // cut in the first row
  EXPECT_FALSE(排行.查询排行榜返回处理(Reply(engine::fromHex("00"))));
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(排行.自己的排行榜排名, 4);
  EXPECT_EQ(排行.在我之后List.size(), 2u);
  EXPECT_FALSE(排行.查询排行榜返回处理(Reply()));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
}
