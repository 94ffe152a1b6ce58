// What no tour can reach until other screens lead there.
#include "shell/home/home_screen.h"

#include "core/account.h"
#include "core/util/math_tools.h"
#include "monetisation/offers/awakening_offer.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class HomeScreen : public GameTest {
 protected:
  HomeScreen() {
    UIManager::instance->OpenUI("主页面");
    server.reply("01 00000000");  // The marquee's first poll.
    finger.settle();
  }

  bool seen(const std::string& name) { return !finger.findAll(name).empty(); }
};

TEST_F(HomeScreen, CountsTheAwakeningOfferDownAndThenEndsIt) {
  // The offer runs for 43200 seconds, or 12 hours, so a start at now - 43200 + n leaves n seconds
  // to go. The short wait lets the screen update itself before the checks.
  const auto leave = [this](int seconds) {
    觉醒特惠D::觉醒特惠开始时间戳 = QRTM::数学工具::获取系统时间戳() - 43200 + seconds;
    harness.wait(0.05s);
  };
  资源管理器::觉醒特惠出现情况 = 1;
  leave(5 * 3600 + 3 * 60 + 9);
  // The parts of the countdown are not padded with zeros: 5 hours, 3 minutes and 9 seconds read
  // 5:3:9.
  EXPECT_EQ(finger.find("T觉醒特惠倒计时").text, "5:3:9");
  leave(0);
  EXPECT_FALSE(seen("觉醒特惠"));
  // The state must move from 1 to 2 as well, since hiding the button alone would leave the offer
  // marked as running.
  EXPECT_EQ(资源管理器::觉醒特惠出现情况, 2);
}

// A failed read of the offer leaves no start: that ends nothing, and the offer is read again at the next chance.
TEST_F(HomeScreen, AnOfferWithNoStartReadIsNotEnded) {
  觉醒特惠D::觉醒特惠开始时间戳 = 0;
  资源管理器::觉醒特惠出现情况 = 1;
  harness.wait(0.05s);
  EXPECT_EQ(资源管理器::觉醒特惠出现情况, 1);
  // With a real start the same state 1 shows the offer again: one of its 12 hours is gone, so
  // 11:0:0 is left.
  觉醒特惠D::觉醒特惠开始时间戳 = QRTM::数学工具::获取系统时间戳() - 3600;
  harness.wait(0.05s);
  EXPECT_TRUE(seen("觉醒特惠"));
  EXPECT_EQ(finger.find("T觉醒特惠倒计时").text, "11:0:0");
}

TEST_F(HomeScreen, RainNeedsBothTheWeatherAndThePlayersSwitch) {
  // Weathers 2 and 5 bring rain and 1 does not, even with the switch on; the second case has rainy
  // weather with the switch off.
  for (const auto& [weather, wanted, rains] : {std::tuple{2, 1, true}, {2, 0, false}, {5, 1, true}, {1, 1, false}}) {
    资源管理器::天气 = weather;
    当前角色().天气特效开关 = wanted;
    主页面C::instance->开启下雨特效();
    EXPECT_EQ(主页面C::instance->panel("下雨特效").shown(), rains) << weather << ' ' << wanted;
  }
}

TEST_F(HomeScreen, TheCompanionPagesSendTheChoiceAndCanSkipTheTutorial) {
  UIManager::instance->OpenUI("登录注册");
  UIManager::instance->OpenUI("门派起名");
  const auto naming = UIManager::instance->已创建页面("门派起名");
  // Swaps the two inner pages by hand, which reaches the companion choice without sending a name
  // first.
  naming.descendant("起名页面").hide();
  naming.descendant("初始弟子选择页面").show();
  server.reply("00");
  finger.tap("选择2按钮");
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}330200", kAccount));
  EXPECT_EQ(takeToast(), "选择失败!");

  资源管理器::银两 = 0;
  // After the status comes one reward: kind 3, a 16-bit id of 0 and the amount f4010000, which is
  // 0x01f4 = 500. The refusal before it must have left the page open, as the same button is tapped
  // again.
  server.reply("01 03 0000 f4010000");
  finger.tap("选择2按钮");
  EXPECT_EQ(资源管理器::银两, 500);
  finger.tap("通用奖励页面/关闭按钮");
  EXPECT_FALSE(seen("初始弟子选择页面"));

  server.reply("01");
  finger.tap("关闭新手引导按钮");
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}39c800", kAccount));
  EXPECT_FALSE(naming.shown());
}

}  // namespace
