/*
 * Feeds canned server replies, written as hex, to the meal and bounty stores and checks the
 * request frame sent, the toast shown and the values left in the stores. Those values are global
 * and outlive a test, so each fixture's constructor puts them back to known numbers. Replies cut
 * short or refused follow the same path and must leave the earlier values standing.
 */
#include "activities/bounty/bounty_store.h"
#include "activities/meal/meal_store.h"
#include "core/util/math_tools.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

struct Meals : GameTest {
  Meals() {
    吃鸡数据::吃中午叫花鸡情况 = 0;
    吃鸡数据::吃晚上叫花鸡情况 = 0;
    资源管理器::体力 = 30;
    资源管理器::元宝 = 40;
    资源管理器::金叶子 = 5;
  }
};

TEST_F(Meals, TheReadKeepsWhatWasReadBeforeUnlessItSucceedsWhole) {
  using namespace 吃鸡数据;
  server.reply("01 01 00");
  向服务器读取吃鸡信息();
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("cc{}00", kAccount)));
  EXPECT_EQ(吃中午叫花鸡情况, 1);
  EXPECT_EQ(吃晚上叫花鸡情况, 0);

  // The first answer is refused outright, the second ends after the noon flag. Whether the handler
  // throws or returns is left open; what counts is that noon stays 1, which storing that flag
  // before reading the next would break.
  for (const auto* answer : {"00 00 01", "01 00"}) {
    SCOPED_TRACE(answer);
    try {
      吃鸡信息返回处理(Reply(engine::fromHex(answer)));
    } catch (const std::exception&) {
    }
    EXPECT_EQ(吃中午叫花鸡情况, 1);
    EXPECT_EQ(吃晚上叫花鸡情况, 0);
  }
}

TEST_F(Meals, AMealStoresTheStaminaOfTheMealThatTheServerNames) {
  using namespace 吃鸡数据;
  // Meal 02 is the evening one, and 3c000000 is little-endian for 60. The number is the new total,
  // not a gain: added to the starting 30 it would give 90.
  server.reply("01 02 3c000000");
  EXPECT_TRUE(吃叫花鸡接口());
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("cd{}00", kAccount)));
  EXPECT_EQ(takeToast(), "吃葡萄成功，体力恢复");
  EXPECT_EQ(吃晚上叫花鸡情况, 1);
  EXPECT_EQ(吃中午叫花鸡情况, 0);
  EXPECT_EQ(资源管理器::体力, 60);

  // Cut inside the stamina: nothing is eaten, and nothing is announced.
  EXPECT_ANY_THROW(吃叫花鸡返回处理(Reply(engine::fromHex("01 01 5a00"))));
  EXPECT_EQ(吃中午叫花鸡情况, 0);
  EXPECT_EQ(资源管理器::体力, 60);
  EXPECT_EQ(takeToast(), "");

  server.reply("00");
  EXPECT_FALSE(吃叫花鸡接口());
  EXPECT_EQ(takeToast(), "网络波动,吃葡萄未成功,请稍后重试!");
}

TEST_F(Meals, AMakeUpStoresStaminaThenBothCurrenciesInTheirOrder) {
  using namespace 吃鸡数据;
  // Stamina 90, then 15 and 5. Swapping the two currencies would leave 5 and 15 instead.
  server.reply("01 5a000000 0f000000 05000000");
  EXPECT_TRUE(补吃叫花鸡接口(中午));
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ce{}01", kAccount)));
  EXPECT_EQ(takeToast(), "补吃葡萄成功，体力恢复");
  EXPECT_EQ(吃中午叫花鸡情况, 1);
  EXPECT_EQ(资源管理器::体力, 90);
  EXPECT_EQ(资源管理器::元宝, 15);
  EXPECT_EQ(资源管理器::金叶子, 5);

  // Cut inside the last balance: the evening stays uneaten and the balances stay.
  EXPECT_ANY_THROW(补吃叫花鸡返回处理(Reply(engine::fromHex("01 78000000 00000000 0000")), 晚上));
  EXPECT_EQ(吃晚上叫花鸡情况, 0);
  EXPECT_EQ(资源管理器::体力, 90);
  EXPECT_EQ(资源管理器::元宝, 15);

  server.reply("00");
  EXPECT_FALSE(补吃叫花鸡接口(晚上));
  EXPECT_EQ(takeToast(), "网络波动,补吃葡萄未成功,请稍后重试!");
  EXPECT_EQ(吃晚上叫花鸡情况, 0);
}

struct Bounty : GameTest {
  Bounty() {
    侠客行数据::侠客行进度 = 0;
    侠客行数据::活动结束时间戳 = 0;
  }
};

TEST_F(Bounty, TheReadTakesTheEndThenTheProgressAndACutReadChangesNeither) {
  using namespace 侠客行数据;
  // The eight bytes of the end are little-endian and come before the progress byte 02.
  server.reply("01 bb9bdcdf0e000000 02");
  向服务器读取资源信息();
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ff{}3100", kAccount)));
  EXPECT_EQ(活动结束时间戳, 0x0edfdc9bbb);
  EXPECT_EQ(侠客行进度, 2);

  // The end is complete here and only the progress is absent, so storing the end before both are
  // read would wipe it to 0.
  EXPECT_ANY_THROW(资源信息返回处理(Reply(engine::fromHex("01 0000000000000000"))));
  EXPECT_EQ(活动结束时间戳, 0x0edfdc9bbb);
  EXPECT_EQ(侠客行进度, 2);

  server.reply("00");
  向服务器读取资源信息();
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(侠客行进度, 2);
}

TEST_F(Bounty, AClaimMovesOnOnlyWhenTheServerAgrees) {
  using namespace 侠客行数据;
  侠客行进度 = 1;
  server.reply("00");
  EXPECT_FALSE(领赏接口());
  EXPECT_EQ(侠客行进度, 1);
  EXPECT_EQ(takeToast(), "");

  // The reply carries no progress, so the step from 1 to 2 is the client's own.
  server.reply("01");
  EXPECT_TRUE(领赏接口());
  EXPECT_THAT(server.frames(),
              testing::ElementsAre(fmt::format("ff{}3200", kAccount), fmt::format("ff{}3200", kAccount)));
  EXPECT_EQ(侠客行进度, 2);
}

}  // namespace
