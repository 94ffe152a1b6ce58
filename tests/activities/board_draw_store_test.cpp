/*
 * Checks how the board's store turns server replies into state, and that a reply cut short leaves
 * that state alone. Replies are hex with little-endian numbers; a reward is a type byte, a
 * two-byte id and a four-byte count. Sent frames accumulate over a test, so an expectation can
 * cover several requests.
 */
#include "activities/board_draw/board_draw_store.h"

#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 棋局数据;
using testing::ElementsAre;

struct BoardDraw : GameTest {
  BoardDraw() {
    // The store's state is global and would otherwise carry over from one test to the next.
    已读取 = false;
    已下棋数 = 0;
    固定奖励领取情况 = {};
    今日已下银两次数 = 0;
  }
};

// Tier rewards: 200 of item 3, equipment 2202, equipment 1502.
constexpr std::string_view kTiers = "00 0300 c8000000  01 9a08 01000000  01 de05 01000000";

TEST_F(BoardDraw, ReadsTheCycleAndLeavesItAsItWasWhenTheReplyIsCutShort) {
  server.reply(fmt::format("01 9100 {} 01 00 00 01", kTiers));
  向服务器读取棋局信息();
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("e7{}00", kAccount)));
  EXPECT_TRUE(已读取);
  EXPECT_EQ(已下棋数, 145);
  EXPECT_THAT(固定奖励ary, ElementsAre(奖励展示Data(0, 3, 200), 奖励展示Data(1, 2202, 1), 奖励展示Data(1, 1502, 1)));
  EXPECT_THAT(固定奖励领取情况, ElementsAre(1, 0, 0));
  EXPECT_EQ(今日已下银两次数, 1);

  // The third claim flag and the day's count are missing; the new count of 5 must not be kept
  // although it was readable.
  EXPECT_ANY_THROW(棋局信息返回处理(Reply(engine::fromHex(fmt::format("01 0500 {} 00 00", kTiers)))));
  EXPECT_EQ(已下棋数, 145);
  EXPECT_THAT(固定奖励领取情况, ElementsAre(1, 0, 0));
}

TEST_F(BoardDraw, TenPlacementsShowEachRewardOnceWithTheCountsAddedUp) {
  已下棋数 = 20;
  // Four rewards arrive, two of them 20 of item 3, which merge into 40. The reply has no placement
  // count, so the store adds ten itself.
  server.reply("01 4fc30000 1e4e0000 04  00 0300 14000000  03 0000 10270000  00 0300 14000000  00 0400 01000000");
  EXPECT_TRUE(下十子接口());
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("e9{}00", kAccount)));
  EXPECT_THAT(奖励List, ElementsAre(奖励展示Data(0, 3, 40), 奖励展示Data(3, 0, 10000), 奖励展示Data(0, 4, 1)));
  EXPECT_EQ(资源管理器::元宝, 49999);
  EXPECT_EQ(资源管理器::金叶子, 19998);
  EXPECT_EQ(已下棋数, 30);
}

TEST_F(BoardDraw, OnePlacementStoresAllThreeTotalsAndTheDaysCount) {
  // Silver takes eight bytes, the other two totals four each.
  server.reply("01 4042 0f00 00000000 10270000 204e0000 00 0300 05000000 01");
  EXPECT_TRUE(下一子接口());
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("e8{}0000", kAccount)));
  EXPECT_EQ(资源管理器::银两, 1000000);
  EXPECT_EQ(资源管理器::元宝, 10000);
  EXPECT_EQ(资源管理器::金叶子, 20000);
  EXPECT_EQ(已下棋数, 1);
  EXPECT_EQ(今日已下银两次数, 1);
  EXPECT_THAT(奖励List, ElementsAre(奖励展示Data(0, 3, 5)));

  // A reply cut inside the reward changes nothing.
  EXPECT_ANY_THROW(下一子返回处理(Reply(engine::fromHex("01 4042 0f00 00000000 00000000 00000000 00 03"))));
  EXPECT_EQ(资源管理器::元宝, 10000);
  EXPECT_EQ(已下棋数, 1);
}

TEST_F(BoardDraw, TheThirdTierStartsANewCycleAndTheOthersOnlyMarkThemselves) {
  // Above 200, to show that the new cycle starts at 0 and carries no remainder over.
  已下棋数 = 220;
  server.reply("01 01 9a08 01000000");
  EXPECT_TRUE(领取固定奖励接口(2));
  EXPECT_THAT(固定奖励领取情况, ElementsAre(0, 1, 0));
  EXPECT_EQ(已下棋数, 220);

  server.reply("01 01 de05 01000000");
  EXPECT_TRUE(领取固定奖励接口(3));
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("f5{}0200", kAccount), fmt::format("f5{}0300", kAccount)));
  EXPECT_THAT(固定奖励领取情况, ElementsAre(0, 0, 0));
  EXPECT_EQ(已下棋数, 0);

  // A status other than 01 is a refusal and marks nothing.
  server.reply("02");
  EXPECT_FALSE(领取固定奖励接口(1));
  EXPECT_THAT(固定奖励领取情况, ElementsAre(0, 0, 0));
}

}  // namespace
