// The face that goes to the server, part by part.
#include "core/ui/ui_manager.h"
#include "support/game_test.h"

namespace {

using Face = GameTest;

TEST_F(Face, TheFixedMaleFaceGoesOutPartByPartWithTheSexLast) {
  UIManager::instance->OpenUI("捏脸");
  finger.settle();
  server.reply("00");
  finger.tap("确认捏脸按钮");
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}64000402070505050100", kAccount));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");

  // A female face is drawn at random, and sends sex 2.
  finger.tap("选择女按钮");
  server.reply("00");
  finger.tap("确认捏脸按钮");
  const auto frame = server.frames().back();
  EXPECT_EQ(frame.size(), 2u * 19);
  EXPECT_EQ(frame.substr(2 * 17), "0200");
  takeToast();
}

}  // namespace
