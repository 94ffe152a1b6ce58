/*
 * Feeds hand-written replies to the shop reads and exchanges and checks the frames sent, the
 * counts and the coins, which outlive a test and are therefore reset by the fixture.
 */
#include "alliance/arena/ladder_goods.h"
#include "alliance/arena/ladder_store.h"
#include "support/game_test.h"

namespace {

using namespace 积分论剑数据;

struct LadderShop : GameTest {
  LadderShop() {
    for (auto* 商店 : {&论剑商店Dic, &论剑成就Dic}) {
      for (auto& [_, 商品] : *商店) 商品.已兑换次数 = 0;
    }
    商店积分 = 7000;
  }
};

TEST_F(LadderShop, CountsFillTheRegularShopFirst) {
  // After the status byte come fifteen little-endian 16-bit counts: seven for the regular shop,
  // then eight for the achievements.
  server.reply("01 0100 0200 0300 0400 0500 0600 0700  0800 0900 0a00 0b00 0c00 0d00 0e00 0100");
  ASSERT_TRUE(向服务器读取论剑商店信息());
  EXPECT_EQ(server.frames().back(), fmt::format("67{}3400", kAccount));
  EXPECT_EQ(论剑商店Dic.at(0).已兑换次数, 1);
  EXPECT_EQ(论剑商店Dic.at(6).已兑换次数, 7);
  EXPECT_EQ(论剑成就Dic.at(0).已兑换次数, 8);
  EXPECT_EQ(论剑成就Dic.at(7).已兑换次数, 1);

  // One count short: nothing changes.
  server.reply("01 0900 0900 0900 0900 0900 0900 0900  0900 0900 0900 0900 0900 0900 0900");
  EXPECT_ANY_THROW(向服务器读取论剑商店信息());
  // The old 1, not 9, proves that no count is stored before the reply is read in full.
  EXPECT_EQ(论剑商店Dic.at(0).已兑换次数, 1);
}

TEST_F(LadderShop, AnExchangeCountsAndTakesTheNewCoinsOnlyWhenWhole) {
  // Key 3 of the achievements: 500 of item 3, 2000 coins left.
  server.reply("01 00 0300 f4010000 d0070000");
  ASSERT_TRUE(成就商品兑换接口(3));
  EXPECT_EQ(server.frames().back(), fmt::format("67{}360300", kAccount));
  EXPECT_EQ(商店积分, 2000);
  EXPECT_EQ(论剑成就Dic.at(3).已兑换次数, 1);

  // The new balance is two bytes short, so neither the 2000 from before nor the count may move.
  server.reply("01 00 0300 f4010000 d007");
  EXPECT_ANY_THROW(商品兑换接口(0));
  EXPECT_EQ(商店积分, 2000);
  EXPECT_EQ(论剑商店Dic.at(0).已兑换次数, 0);

  server.reply("00");
  EXPECT_FALSE(商品兑换接口(0));
  EXPECT_EQ(takeToast(), "");
  server.hangUp();
  EXPECT_FALSE(商品兑换接口(0));
  EXPECT_EQ(takeToast(), "网络波动,兑换奖励未成功,请稍后重试!");
  EXPECT_EQ(论剑商店Dic.at(0).已兑换次数, 0);
}

}  // namespace
