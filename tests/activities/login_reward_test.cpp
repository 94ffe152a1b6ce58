/*
 * Checks how the login event is read and when today's reward counts as unclaimed. A reply gives
 * the number of days, today's index, one claim flag per day, then a reward list per day. Today's
 * index starts at 0, while the days in the list are numbered from 1. The state is static, so the
 * fixture clears it.
 */
#include "activities/login_reward/login_reward_screen.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LoginReward : GameTest {
  LoginReward() {
    登录领奖活动C::活动持续天数 = 0;
    登录领奖活动C::活动第几天 = 0;
    登录领奖活动C::领取情况.clear();
    登录领奖活动C::活动list.clear();
  }
};

// Three days, today the second, the first claimed. Day 1: 5 of item 3 and 20000 silver; day 2: nothing; day 3: 30 of
// item 4.
constexpr std::string_view kThreeDays =
    "01 03 01 010000  02 00 0300 05000000 03 0000 204e0000  00  01 00 0400 1e000000";

TEST_F(LoginReward, ReadsTheDaysTheirClaimsAndTheirRewardsInOrder) {
  server.reply(kThreeDays);
  EXPECT_TRUE(登录领奖活动C::读取登录活动信息接口());
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("ff{}7300", kAccount)));
  EXPECT_EQ(登录领奖活动C::活动持续天数, 3);
  EXPECT_EQ(登录领奖活动C::活动第几天, 1);
  EXPECT_THAT(登录领奖活动C::领取情况, ElementsAre(1, 0, 0));
  ASSERT_EQ(登录领奖活动C::活动list.size(), 3u);
  EXPECT_EQ(登录领奖活动C::活动list.at(0).活动第几天, 1);
  EXPECT_THAT(登录领奖活动C::活动list.at(0).奖励list, ElementsAre(奖励展示Data(0, 3, 5), 奖励展示Data(3, 0, 20000)));
  // An empty day still takes its place in the list, or day 3 would be numbered 2.
  EXPECT_THAT(登录领奖活动C::活动list.at(1).奖励list, IsEmpty());
  EXPECT_EQ(登录领奖活动C::活动list.at(2).活动第几天, 3);
  EXPECT_THAT(登录领奖活动C::活动list.at(2).奖励list, ElementsAre(奖励展示Data(0, 4, 30)));
  EXPECT_TRUE(登录领奖活动C::今日奖励未领取());
}

TEST_F(LoginReward, AFailedReadKeepsWhatWasHeld) {
  server.reply(kThreeDays);
  登录领奖活动C::读取登录活动信息接口();

  // Cut inside the last day's reward.
  EXPECT_ANY_THROW(登录领奖活动C::读取登录活动返回处理(Reply(engine::fromHex("01 02 00 0000 00 01 00 04"))));
  server.reply("00");
  EXPECT_FALSE(登录领奖活动C::读取登录活动信息接口());
  // A refusal by the server is silent; the lost connection below shows a toast.
  EXPECT_EQ(takeToast(), "");
  server.hangUp();
  EXPECT_FALSE(登录领奖活动C::读取登录活动信息接口());
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");

  EXPECT_EQ(登录领奖活动C::活动持续天数, 3);
  EXPECT_EQ(登录领奖活动C::活动第几天, 1);
  EXPECT_THAT(登录领奖活动C::领取情况, ElementsAre(1, 0, 0));
  EXPECT_EQ(登录领奖活动C::活动list.size(), 3u);
}

TEST_F(LoginReward, NothingIsToBeClaimedBeforeAReadOrOnceTodayIsTaken) {
  // No claim flags are held yet, so there is no entry for today to look up.
  EXPECT_FALSE(登录领奖活动C::今日奖励未领取());
  // One day, today its first, already claimed.
  server.reply("01 01 00 01 00");
  登录领奖活动C::读取登录活动信息接口();
  EXPECT_FALSE(登录领奖活动C::今日奖励未领取());
  // An event that is over has no today.
  server.reply("01 01 01 00 00");
  // Index 1 in a one-day event lies past the last flag, so the unclaimed first day must not count
  // as today.
  登录领奖活动C::读取登录活动信息接口();
  EXPECT_FALSE(登录领奖活动C::今日奖励未领取());
}

}  // namespace
