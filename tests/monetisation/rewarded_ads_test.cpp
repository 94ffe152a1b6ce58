/*
 * Covers the rewarded video from start to payout, the cards that bypass it, and the claim sent
 * afterwards. 调用奖励 takes a reward callback and a closing callback; the fixture's start() logs both
 * in events, so the order and number of payouts can be compared.
 */
#include "monetisation/ads/rewarded_ads.h"

#include "core/ui/ui_manager.h"
#include "monetisation/cards/card_store.h"
#include "support/game_test.h"

namespace {

class RewardedAds : public GameTest {
 protected:
  void start(std::string name) {
    奖励C::调用奖励([=, this] { events.push_back(name); }, 5, [this] { events.push_back("closed"); });
  }

  std::vector<std::string> events;
};

}  // namespace

TEST_F(RewardedAds, TheVideoPaysTheFeatureThatStartedItOnce) {
  harness.wait(9.5s);
  start("too early");
  EXPECT_EQ(takeToast(), "训练师刚刚点过,请等待15秒后再观看");

  harness.wait(16s);
  start("watched");
  harness.wait(2s);
  start("refused");
  EXPECT_THAT(events, testing::IsEmpty());

  // 5.5 seconds after the accepted start, longer than the 5 passed to 调用奖励. The refused start must
  // not have replaced the pending callbacks, so "watched" is what gets paid.
  harness.wait(3.5s);
  奖励C::调用方法();
  EXPECT_THAT(events, testing::ElementsAre("watched", "closed"));
  EXPECT_FALSE(UIManager::instance->页面显示中("广告视频"));
  EXPECT_FALSE(UIManager::instance->页面显示中("广告遮挡"));
}

TEST_F(RewardedAds, ACardSkipsTheVideoAndTheWait) {
  // Only 1 counts as an active lifetime card; with 2 the start pays nothing at once.
  月卡数据::终身卡激活情况 = 2;
  start("no card");
  月卡数据::终身卡激活情况 = 1;
  start("lifetime");
  月卡数据::终身卡激活情况 = 0;
  月卡数据::月卡剩余天数 = 1;
  start("monthly");
  EXPECT_THAT(events, testing::ElementsAre("lifetime", "monthly"));
}

TEST_F(RewardedAds, OnlyAGrantedClaimReachesTheFeature) {
  std::vector<int> granted;
  const auto claim = [&](std::string_view answer) {
    server.reply(answer);
    奖励C::看完广告接口(
        18, 0x0102, [&](Reply reply) { granted.push_back(reply.u8()); }, 3, -1);
    return takeToast();
  };
  // Status 0x65 shows the toast, 00 fails silently, and 01 hands the rest of the reply to the
  // callback, which reads the 7.
  EXPECT_EQ(claim("65"), "网络波动,领取奖励未成功,请稍后重试!");
  EXPECT_EQ(claim("00"), "");
  EXPECT_EQ(claim("0107"), "");
  EXPECT_THAT(granted, testing::ElementsAre(7));
  // The numbers travel low byte first: 18 is 12, 0x0102 is 0201, 3 is 0300 and -1 is ffff. The
  // four bytes after 12 may hold anything.
  EXPECT_THAT(server.frames().back(), testing::MatchesRegex(fmt::format("ff{}5712.{{8}}02010300ffff00", kAccount)));
}
