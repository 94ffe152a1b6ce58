// The grant screen's diagnostics: each says what went out and whether it went through.
#include "tools/console/grant_screen.h"

#include <gmock/gmock.h>

#include "core/ui/ui_manager.h"
#include "engine/scene.h"
#include "support/game_test.h"
#include "tools/tool_screens.h"

namespace {

class GrantScreen : public GameTest {
 protected:
  GrantScreen() {
    tools::registerScreens();
    engine::scene::instantiate("模块/工具/GrantPanel", UIManager::instance->获取层级父物体(UI层级::默认)).show();
    harness.wait(0.1s);
    finger.type("Inp_账号", "13000000060");
    finger.type("Inp_区服", "1");
  }

  // What the log says while one grant is confirmed, the server answering with that status.
  std::string grant(const std::string& button, const std::string& status) {
    server.reply(status);
    finger.tap(button);
    testing::internal::CaptureStderr();
    finger.tap("确认发放按钮");
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(GrantScreen, TheRechargeLineGivesTheAmountSentAndTheOutcome) {
  EXPECT_THAT(grant("充值30", "01"), testing::HasSubstr("13000000060001充值了 30，成功"));
  EXPECT_THAT(grant("充值648", "00"), testing::HasSubstr("13000000060001充值了 648，未成功"));
  EXPECT_THAT(grant("发月卡按钮", "00"), testing::HasSubstr("13000000060001发了月卡，未成功"));
  EXPECT_THAT(server.frames(),
              testing::ElementsAre(testing::StartsWith(std::string("64") + std::string(kAccount) + "091e00"),
                                   testing::StartsWith(std::string("64") + std::string(kAccount) + "098802"),
                                   testing::StartsWith(std::string("64") + std::string(kAccount) + "08")));
}

}  // namespace
