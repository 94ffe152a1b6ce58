// What the ladder's elite mode writes to the error log when the server refuses or does not answer.
#include "core/ui/ui_manager.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class EliteMode : public GameTest {
 protected:
  EliteMode() {
    资源管理器::等级 = 30;
    UIManager::instance->OpenUI("名山");
    finger.settle();
    takeToast();
  }

  // Taps `button` with `reply` queued (none for a lost one), and gives what the log got meanwhile.
  std::string logOf(const std::string& button, std::string_view reply) {
    if (!reply.empty()) server.reply(reply);
    testing::internal::CaptureStderr();
    finger.tap(button);
    finger.settle();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(EliteMode, AFailedReadIsLoggedWhetherRefusedOrLost) {
  EXPECT_THAT(logOf("精英云镜按钮", "05"), testing::HasSubstr("[warning] 读取失败"));
  EXPECT_THAT(logOf("精英云镜按钮", ""), testing::HasSubstr("[warning] 读取失败"));
  EXPECT_EQ(takeToast(), "");
}

}  // namespace
