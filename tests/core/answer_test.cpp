/*
 * Checks how a reply's first byte decides success, which text is toasted, and when a claim's
 * rewards reach the player's resources. A 1 is success, the other bytes tried here are refusals,
 * and a reply without bytes stands for no answer; the helpers differ in which of these they
 * report.
 */
#include "core/net/answer.h"

#include "core/net/gateway.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using Answer = GameTest;

TEST_F(Answer, EveryOpeningToastsItsTextOrNothing) {
  const Reply 成功{engine::Bytes{1}}, 拒绝{engine::Bytes{0}}, 无回复;
  struct Case {
    // Only a reference, so the replies above must outlive the table.
    const Reply& reply;
    std::string_view 提示;
    bool 成功, 有回复;
    std::string_view 成功时提示, 有回复时提示;
  };
  const Case cases[] = {
      {成功, 网络波动提示, true, true, "", ""},
      {拒绝, 网络波动提示, false, true, 网络波动提示, ""},
      {拒绝, "购买失败!", false, true, "购买失败!", ""},
      {拒绝, 静默, false, true, "", ""},
      {无回复, 网络波动提示, false, false, 网络波动提示, 网络波动提示},
      {无回复, 静默, false, false, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(回复成功(c.reply, c.提示), c.成功) << c.reply.status() << c.提示;
    EXPECT_EQ(takeToast(), c.成功时提示);
    EXPECT_EQ(有回复(c.reply, c.提示), c.有回复) << c.reply.status() << c.提示;
    // Taking a toast also clears it: a refusal toasts above, yet this second take finds nothing.
    EXPECT_EQ(takeToast(), c.有回复时提示);
  }
}

TEST_F(Answer, NoReplyAndARefusalCanSayApart) {
  const Reply 成功{engine::Bytes{1}}, 拒绝{engine::Bytes{7}}, 无回复;
  EXPECT_TRUE(回复成功(成功, "读取失败!", "已领取"));
  EXPECT_EQ(takeToast(), "");
  EXPECT_FALSE(回复成功(拒绝, "读取失败!", "已领取"));
  EXPECT_EQ(takeToast(), "已领取");
  EXPECT_FALSE(回复成功(无回复, "读取失败!", "已领取"));
  EXPECT_EQ(takeToast(), "读取失败!");
  // 静默 in third place silences only the refusal; a missing reply still shows its own text.
  EXPECT_FALSE(回复成功(拒绝, "读取失败!", 静默));
  EXPECT_EQ(takeToast(), "");
  EXPECT_FALSE(回复成功(无回复, "读取失败!", 静默));
  EXPECT_EQ(takeToast(), "读取失败!");
}

TEST_F(Answer, AClaimCreditsItsWholeListAndARefusalNothing) {
  const int 元宝 = 资源管理器::元宝;
  server.reply(
      "01"
      "02"
      "04000032000000"
      "04000014000000");
  EXPECT_TRUE(领取奖励(Frame(255, 42).u8(0)));
  // Both entries have type 4 and id 0, with little-endian amounts 0x32 = 50 and 0x14 = 20.
  EXPECT_EQ(资源管理器::元宝, 元宝 + 70);
  EXPECT_EQ(takeToast(), "");

  server.reply("00");
  EXPECT_FALSE(领取奖励(Frame(255, 42).u8(0)));
  EXPECT_EQ(takeToast(), 领取失败提示);
  EXPECT_EQ(资源管理器::元宝, 元宝 + 70);
}

TEST_F(Answer, ASenderGivesTheSuccessOrSaysItsText) {
  server.reply("0107");
  auto reply = 成功回复(Frame(255, 42).u8(0), "开启失败!");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->u8(), 7);
  EXPECT_EQ(takeToast(), "");

  server.reply("05");
  EXPECT_FALSE(成功回复(Frame(255, 42).u8(0), "开启失败!"));
  EXPECT_EQ(takeToast(), "开启失败!");
}

TEST_F(Answer, AClaimCutShortCreditsNothing) {
  const int 元宝 = 资源管理器::元宝;
  server.reply(
      "01"
      "02"
      "04000032000000"
      "040000");
  EXPECT_ANY_THROW(领取奖励(Frame(255, 42).u8(0)));  // The engine abandons the callback that asked.
  // The first entry, worth 50, arrived complete, so this holds only if the whole list is read
  // before anything is credited.
  EXPECT_EQ(资源管理器::元宝, 元宝);
}

}  // namespace
