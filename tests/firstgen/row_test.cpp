/*
 * Opens old screens by name and taps them, checking what is shown after each step. The hub test
 * walks from a hub button to its screen and back; the placeholder test opens, reads and closes one
 * screen at a time. Both share the fixture's helpers, which let the interface settle after opening
 * and before anything is tapped.
 */
#include <gmock/gmock.h>

#include "core/ui/registry.h"
#include "core/ui/ui_manager.h"
#include "firstgen/row/row_screens.h"
#include "support/game_test.h"

namespace {

class OldRow : public GameTest {
 protected:
  static bool shown(const std::string& name) { return UIManager::instance->页面显示中(name); }
  void open(const std::string& name, const std::string& info = "") {
    // An empty info picks the one-argument call, so "" tests an opening with no info at all.
    info.empty() ? UIManager::instance->OpenUI(name) : UIManager::instance->OpenUI(name, info);
    finger.settle();
  }
};

// The activities are other screens; each name here opens one that shows only its template.
TEST_F(OldRow, EachHubButtonOpensItsScreenAndTheHubClosesOnlyOnBack) {
  const std::vector<std::tuple<std::string, std::string, std::string>> 入口{
      {"奇遇UI", "BTN_许愿", "许愿UI"},         {"奇遇UI", "BTN_迎财神", "迎财神UI"},
      {"奇遇UI", "BTN_烂柯棋阵", "烂柯棋阵UI"}, {"奇遇UI", "BTN_桃谷六仙", "桃谷六仙UI"},
      {"奇遇UI", "BTN_参拜", "参拜UI"},         {"奇遇UI", "BTN_水阁", "水阁UI"},
      {"奇遇UI", "BTN_寒床炼功", "寒床炼功UI"}, {"历炼UI", "BTN_血战", "血战UI"},
  };
  for (const auto& [hub, button, screen] : 入口) screens::screen<传书UIBaseNew>(screen, "模块/旧版界面/传书UI");
  for (const auto& [hub, button, screen] : 入口) {
    open(hub);
    finger.tap(button);
    EXPECT_TRUE(shown(screen)) << button;
    EXPECT_TRUE(shown(hub)) << button;
    // Hidden directly, so that the Back tap below tests the hub's own closing.
    UIManager::instance->已创建页面(screen).hide();
    finger.tap("BTN_返回");
    EXPECT_FALSE(shown(hub)) << button;
  }
}

TEST_F(OldRow, APlaceholderShowsItsTemplateWithOrWithoutAnInfoAndClosesOnBack) {
  for (const auto* name : {"升品UI", "阅历升级UI", "经脉UI", "进阶UI", "联盟UI", "购买商品窗口UI"}) {
    for (const auto* info : {"", "12"}) {
      open(name, info);
      ASSERT_TRUE(shown(name)) << name;
      EXPECT_THAT(finger.visibleText(), testing::HasSubstr("此处尚未开放")) << name;
      finger.tap("BTN_返回");
      EXPECT_FALSE(shown(name)) << name;
    }
  }
}

}  // namespace
