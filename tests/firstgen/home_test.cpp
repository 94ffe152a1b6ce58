/*
 * Exercises the first generation's home page: its list of pages, developer keys, resource texts,
 * recovery clocks and bottom bar. The tests write the global resource store directly, then check
 * whether the page picks the change up by itself, on being shown again, or through a notification.
 * A last fixture turns to the newer main page and checks that ingots spent by older features
 * repaint its top bar.
 */
#include <functional>

#include <gmock/gmock.h>

#include "core/ui/registry.h"
#include "core/ui/ui_manager.h"
#include "engine/calendar.h"
#include "equipment/arts/art_store.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/home/home_buttons.h"
#include "firstgen/home/home_screen.h"
#include "firstgen/home/water_pavilion.h"
#include "firstgen/travel/travel.h"
#include "firstgen/wealth/wealth.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class OldHome : public GameTest {
 protected:
  OldHome() {
    // The pools are set before the page opens, so its first paint already shows known values.
    资源管理器::体力 = 20;
    资源管理器::元气 = 5;
    UIManager::instance->OpenUI("首页C");
    finger.settle();
  }

  static int 魂魄(int id) { return 弟子Model::getId获取当前已有魂魄(id)->魂魄数; }
  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

TEST_F(OldHome, TheHomeListHasItsSevenPagesInOrderWithNoPicture) {
  const auto rows = 主页管理器::转化主页按钮list();
  ASSERT_EQ(rows.size(), 7u);
  const std::vector<std::string> names{"阵容", "江湖", "历炼", "奇遇", "寻访", "论剑", "联盟"};
  // Row ids are one-based, while the list positions are zero-based.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(rows.at(i).id, i + 1);
    EXPECT_EQ(rows.at(i).字段, std::vector{names.at(i)});
    EXPECT_EQ(rows.at(i).icon, std::vector{engine::Picture{}});
  }
  EXPECT_EQ(finger.findAll("icon0").size(), 0u) << "the rows show no picture of their own";
}

// The keypad's digits and the main ones do different things, and none acts while a field has the keyboard or the
// home is hidden.
TEST_F(OldHome, DeveloperKeysActOnlyWhileTheHomeIsShownAndNothingIsTyped) {
  finger.key("Num+9");
  finger.key("9");
  // Both nines were pressed, yet just one point of stamina went, from 20 to 19.
  EXPECT_EQ(资源管理器::体力, 19);
  EXPECT_EQ(seen("TEXT体力"), "体力:19/30");
  finger.key("Num+7");
  finger.key("Num+6");
  // The two keypad keys together give back one point of stamina and add one of energy.
  EXPECT_EQ(std::tuple(资源管理器::体力, 资源管理器::元气), std::tuple(20, 6));
  EXPECT_EQ(seen("TEXT元气"), "元气:6/30");
  finger.key("2");
  EXPECT_EQ(魂魄(1001), 10);
  finger.key("Num+1");
  EXPECT_THAT(武功数据C::已获得武功列表, testing::IsSupersetOf({"1001", "1102"}));
  finger.key("Num+8");
  finger.key("Num+2");
  EXPECT_THAT(武功数据C::已获得武功列表, testing::Contains("1101"));

  const auto field = show(R"(Popup { shown: true; Input { name: "字段"; width: 400; height: 100 } })");
  finger.tap("字段");
  // Without the keyboard focus the checks below would prove nothing, so the test stops here if the
  // field did not take it.
  ASSERT_TRUE(engine::Input::typing());
  for (const auto* key : {"2", "Num+9", "Num+7", "T"}) harness.key(key);
  harness.step();
  EXPECT_EQ(std::tuple(资源管理器::体力, 魂魄(1001)), std::tuple(20, 10));
  field.destroy();
  harness.step();

  // Hides the page without destroying it. The page still exists, but its keys must no longer act.
  UIManager::instance->已创建页面("首页C").hide();
  for (const auto* key : {"2", "Num+9"}) finger.key(key);
  EXPECT_EQ(std::tuple(资源管理器::体力, 魂魄(1001)), std::tuple(20, 10));
}

// What the stores change while the home is hidden, it shows when it is shown again; "首页刷新" repaints it in view.
TEST_F(OldHome, RepaintsWhenShownAndWhenTold) {
  资源管理器::元宝 = 777;
  // Writing the store alone does not tell the page anything; the notification is what makes it
  // read the value again.
  notify("首页刷新");
  EXPECT_EQ(seen("TEXT元宝"), "紫灵石:777");
  finger.tap("关闭按钮");
  资源管理器::门派名字 = "<b>青城</b>";
  资源管理器::银两 = 12;
  UIManager::instance->OpenUI("首页C");
  finger.settle();
  // A sect name is the player's own text, so its tags must come through unchanged.
  EXPECT_EQ(seen("TEXT门派名"), "<b>青城</b>");
  EXPECT_EQ(seen("TEXT银两"), "碧玉:12");
}

// Stamina's clocks are written once a second, energy's at every frame, and neither while nothing recovers.
TEST_F(OldHome, TheRecoveryClocksRunOnlyWhileAPoolRecovers) {
  const auto now = engine::calendar::now();
  harness.wait(1.5s);
  EXPECT_EQ(seen("TEXT体力倒计时"), "单次体力:0:0:0");
  // The entries are the moments at which single points come back: the first drives the clock for
  // one point, the last the clock for the whole pool.
  资源管理器::time使用体力 = {now + 100s, now + 200s};
  资源管理器::time使用元气 = {now + 50s};
  harness.wait(0.5s);
  EXPECT_EQ(seen("TEXT体力倒计时"), "单次体力:0:0:0") << "not yet a second";
  // Two seconds have passed since the start was taken, so 48 of the 50 are left.
  EXPECT_EQ(seen("TEXT元气倒计时"), "单次元气:00:00:48");
  harness.wait(0.6s);
  // After 2.6 seconds 97.4 remain, shown as 1:37 with the fraction dropped. The full pool's 197.4
  // show as 3:17.
  EXPECT_EQ(seen("TEXT体力倒计时"), "单次体力:00:01:37");
  EXPECT_EQ(seen("TEXT总体力倒计时"), "总体力:00:03:17");
  EXPECT_EQ(seen("TEXT总元气倒计时"), "总元气:00:00:47");
}

TEST_F(OldHome, TheBarSharesTheScreenWidthAmongItsPages) {
  const auto bar = UIManager::instance->已创建页面("首页C").descendant("首页底部按钮");
  auto& home = *UIManager::instance->已创建页面("首页C").find<首页C>();
  // A cell takes 1080 divided by the number of pages, cut to a whole number: seven pages give 154,
  // not 154.29. Five comes last because the check after the loop expects its 216 to remain.
  for (const auto& [pages, width] : {std::pair{4, 270.0f}, {7, 154.0f}, {5, 216.0f}}) {
    主页管理器::主页按钮List.resize(pages);
    home.刷新底部按钮长度();
    EXPECT_EQ(bar.setting<float>("cellLength"), width) << pages;
    EXPECT_EQ(bar.size().y, 150);
  }
  // With no pages there is nothing to divide by, so the width has to be left as it was.
  主页管理器::主页按钮List.clear();
  home.刷新底部按钮长度();
  EXPECT_EQ(bar.setting<float>("cellLength"), 216.0f) << "a bar without pages keeps its last width";
}

TEST_F(OldHome, ARowOpensItsScreenInFrontAndAScreenThatIsNotThereOpensNothing) {
  finger.tap("奇遇");
  EXPECT_TRUE(UIManager::instance->页面显示中("奇遇UI"));
  // The home stays shown underneath, since the new screen opens in front of it.
  EXPECT_TRUE(UIManager::instance->页面显示中("首页C"));
  finger.tap("BTN_返回");
  EXPECT_FALSE(UIManager::instance->页面显示中("奇遇UI"));

  // Takes the name out of the set of screens that can open. The tap then reports one fault, which
  // is collected here, and no page is created.
  screens::openable.erase("江湖UI");
  finger.tap("江湖");
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_FALSE(UIManager::instance->已创建页面("江湖UI"));
  EXPECT_TRUE(UIManager::instance->页面显示中("首页C"));
}

// The first generation's spends of ingots show at once on the newer top bar, as a credit does.
class OldSpends : public GameTest {};

TEST_F(OldSpends, EachSpendOfIngotsRepaintsTheTopBar) {
  资源管理器::元宝 = 100000;
  UIManager::instance->OpenUI("主页面");
  // Paints the starting balance, so the text can change later only if a spend repaints it.
  资源管理器::刷新顶栏();
  finger.settle();
  ASSERT_EQ(finger.find("元宝num").text, "100000");
  struct Case {
    const char* what;
    std::function<bool()> spend;
  };
  for (const auto& [what, spend] : {
           // Despite the 银两 in the function's name, this spend lowers the ingots.
           Case{"travel", [] { return 下山管理器::instance->是否可使用银两下山游历(1); }},
           Case{"offering", [] { return 迎财神管理器::判断当前元宝是否可以供奉财神(); }},
           Case{"pavilion", [] { return 水阁管理器::instance->判断元宝是否可购买(); }},
       }) {
    SCOPED_TRACE(what);
    // These functions do more than ask: when they return true, the ingots are already gone. The
    // balance carries over from one case to the next.
    ASSERT_TRUE(spend());
    ASSERT_LT(资源管理器::元宝, 100000);
    EXPECT_EQ(finger.find("元宝num").text, std::to_string(资源管理器::元宝));
  }
}

}  // namespace
