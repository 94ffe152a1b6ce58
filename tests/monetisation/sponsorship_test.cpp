/*
 * Opens the sponsor page on a scripted server and taps its 30 tier, once without a sponsor address
 * and once with one. With an address the tap opens a page under it, and coming back sends one more
 * request; without one a toast answers and nothing is sent.
 */
#include "core/deployment.h"
#include "core/ui/ui_manager.h"
#include "support/game_test.h"

namespace {

// Nothing claimed or bought, no 元宝, VIP 1, nothing sponsored.
constexpr auto 状态 = "01 00 00000000000000 00000000 01 00000000 000000";

class Sponsorship : public GameTest {
 protected:
  void open() {
    server.reply(状态);
    UIManager::instance->OpenUI_不关闭其他UI("赞助");
    finger.settle();
    // Frames sent by the opening itself are counted here, so the tests measure only what coming
    // back adds.
    seen = server.frames().size();
  }

  std::size_t seen = 0;
};

TEST_F(Sponsorship, WithNoPlatformATierSaysSoAndNothingIsReadOnComingBack) {
  deployment.sponsorUrl.clear();
  open();
  finger.tap("赞助30");
  EXPECT_EQ(takeToast(), "该功能暂未开放。");
  EXPECT_EQ(harness.openedUrl, "");
  finger.comeBack();
  EXPECT_EQ(server.frames().size(), seen);
}

TEST_F(Sponsorship, ATierOpensItsPageAndIsReadAgainOnComingBack) {
  deployment.sponsorUrl = "https://sponsor.invalid";
  open();
  finger.tap("赞助30");
  EXPECT_EQ(takeToast(), "");
  EXPECT_THAT(harness.openedUrl, testing::HasSubstr("https://sponsor.invalid/item/"));
  server.reply(状态);
  finger.comeBack();
  EXPECT_EQ(server.frames().size(), seen + 1);
}

}  // namespace
