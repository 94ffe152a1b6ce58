#include "engine/codecs.h"
#include "monetisation/events/race/race_screen.h"
#include "support/game_test.h"

namespace {

Reply reply(std::string_view hex) { return Reply(engine::fromHex(hex)); }

class OpeningRace : public GameTest {
 protected:
  OpeningRace() {
    开区冲关C::活动结束时间戳 = 0;
    开区冲关C::活动名山进度 = 0;
    开区冲关C::冲关奖励领取情况.clear();
    开区冲关C::通关奖励配置.clear();
  }
};

}  // namespace

TEST_F(OpeningRace, TheStateIsReadWholeBeforeAnythingChanges) {
  // Ends at 0x0102030405, chapter 9, the first two stages claimed.
  server.reply("01 0504030201000000 0900 01 02 00 00 00 00 00");
  EXPECT_TRUE(开区冲关C::读取玩家冲关信息接口());
  EXPECT_EQ(server.frames().back(), fmt::format("66{}020000", kAccount));
  EXPECT_EQ(开区冲关C::活动结束时间戳, 0x0102030405);
  EXPECT_EQ(开区冲关C::活动名山进度, 9);
  EXPECT_EQ(开区冲关C::冲关奖励领取情况, (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));
  ASSERT_EQ(开区冲关C::通关奖励配置.size(), 7u);
  EXPECT_EQ(开区冲关C::通关奖励配置.at(6).名山ID, 15);
  EXPECT_EQ(开区冲关C::通关奖励配置.at(6).奖励list, (奖励列表{{奖励类型::道具, 3, 425}, {奖励类型::银两, 0, 850000}}));

  // A reply cut within the claim states, a refusal and no reply at all change nothing.
  EXPECT_ANY_THROW(开区冲关C::读取玩家冲关信息返回处理(reply("01 0000000000000000 0f00 00 00 00")));
  EXPECT_FALSE(开区冲关C::读取玩家冲关信息返回处理(reply("00")));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_FALSE(开区冲关C::读取玩家冲关信息返回处理(Reply()));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(开区冲关C::活动名山进度, 9);
  EXPECT_EQ(开区冲关C::冲关奖励领取情况.at(1), 2);
}

TEST_F(OpeningRace, TheRedDotLooksOnlyAtReachedStages) {
  struct Case {
    std::string_view reply;
    bool dot;
  };
  const Case cases[] = {
      {"01 0000000000000000 0900 00 00 00 00 00 00 00", true},   // four stages reached, none claimed
      {"01 0000000000000000 0900 01 01 01 01 00 00 00", false},  // all reached ones claimed, later ones open
      {"01 0000000000000000 0100 00 00 00 00 00 00 00", false},  // nothing reached
      {"01 0000000000000000 0f00 01 01 01 01 01 01 00", true},   // the last stage
  };
  for (const auto& [hex, dot] : cases) {
    server.reply(hex);
    EXPECT_EQ(开区冲关C::是否有未领取的奖励(), dot) << hex;
  }
  // Before any read has succeeded there is nothing to claim.
  开区冲关C::冲关奖励领取情况.clear();
  server.reply("00");
  EXPECT_FALSE(开区冲关C::是否有未领取的奖励());
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
}

TEST_F(OpeningRace, AClaimWhoseRewardsAreCutLeavesTheStageOpen) {
  server.reply("01 0000000000000000 0900 00 00 00 00 00 00 00");
  ASSERT_TRUE(开区冲关C::读取玩家冲关信息接口());
  开区冲关C 冲关;
  冲关.当前领取序号 = 2;
  // One reward announced, its record cut short: nothing is marked or paid.
  EXPECT_ANY_THROW(冲关.领取通关奖励返回处理(reply("01 01 02 0300 37")));
  EXPECT_EQ(开区冲关C::冲关奖励领取情况.at(2), 0);
  EXPECT_FALSE(冲关.领取通关奖励返回处理(reply("02")));
  EXPECT_EQ(takeToast(), "网络波动,领取奖励未成功,请稍后重试!");
  EXPECT_FALSE(冲关.领取通关奖励返回处理(Reply()));
  EXPECT_EQ(takeToast(), "网络波动,领取奖励未成功,请稍后重试!");
  EXPECT_EQ(开区冲关C::冲关奖励领取情况.at(2), 0);
}
