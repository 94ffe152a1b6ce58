#include "firstgen/disciples/roster_screens.h"

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/calendar.h"
#include "firstgen/disciples/cultivation_screen.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/tavern_draw.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 弟子Model;
using engine::DateTime;

class Cultivation : public GameTest {
 protected:
  Cultivation() {
    弟子List.clear();
    弟子魂魄List.clear();
    clear培养属性数据();
    弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(2002));
  }

  弟子Data& d() const { return *getId获取当前已有弟子(2002); }

  培养UIBaseNew& open() {
    UIManager::instance->OpenUI("培养UI", "2002");
    finger.settle();
    for (auto n = finger.find("BTN_正式培养").node; n; n = n.parent())
      if (auto* found = n.find<培养UIBaseNew>()) return *found;
    throw std::runtime_error("no cultivation screen");
  }

  bool shown(const std::string& name) const {
    const auto all = finger.findAll(name);
    return !all.empty() && all.front().node.shown();
  }
};

// A roll never takes more than the lowered stat holds, as a whole number, nor more potential than there is.
TEST_F(Cultivation, ARollIsBoundedByTheLoweredStatAndThePotential) {
  auto& screen = open();
  struct Case {
    int 倍数;
    float 血, 攻, 防, 内;
    int 潜力;
  };
  for (const auto& c : {Case{1, 2.7f, 0, 0, 0, 5}, Case{10, 2.7f, 0.5f, 0, 0, 12}, Case{10, 100, 100, 100, 100, 0},
                        Case{10, 100, 100, 100, 100, 100}}) {
    for (int i = 0; i < 60; ++i) {
      screen.培养倍数 = c.倍数;
      d().Hp总 = c.血, d().Atk总 = c.攻, d().Def总 = c.防, d().NeiL总 = c.内;
      d().潜力值 = c.潜力;
      ASSERT_TRUE(screen.新培养当前弟子());
      const float 减少前 = 根据培养num返回弟子攻防血内(2002, screen.减少属性);
      EXPECT_GE(减少前, 1);
      EXPECT_NE(screen.增加属性, screen.减少属性);
      EXPECT_EQ(screen.总平移数量, std::min(screen.平移数量 * c.倍数, static_cast<int>(减少前)));
      EXPECT_EQ(screen.总潜力消耗数量, std::min(screen.单次潜力消耗数量 * c.倍数, c.潜力));
      EXPECT_GE(screen.单次潜力消耗数量, 1);
      EXPECT_LE(screen.单次潜力消耗数量, 3);
    }
  }
  // With only 2.7 to lower, a shift of 3 moves 2.
  d().Hp总 = 2.7f, d().Atk总 = d().Def总 = d().NeiL总 = 0;
  screen.培养倍数 = 1;
  for (int i = 0; i < 60; ++i) {
    screen.新培养当前弟子();
    if (screen.平移数量 >= 3) {
      EXPECT_EQ(screen.总平移数量, 2);
    }
  }
  // Nothing at 1 or more: refused at once, with a notice of its own.
  d().Hp总 = 0.9f;
  EXPECT_FALSE(screen.新培养当前弟子());
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("该弟子已无属性可供培养"));
}

// Opening again drops a run and its end panel, and shows the multiplier in force as chosen.
TEST_F(Cultivation, OpeningReturnsToIdleWithTheMultiplierInForce) {
  auto& screen = open();
  EXPECT_NEAR(finger.find("BTN_普通培养一次").node.image().tint().r, 0.5, 0.01);
  finger.tap("BTN_普通培养十次");
  EXPECT_EQ(screen.培养倍数, 10);
  finger.tap("BTN_正式培养");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("培养丹不足"));
  screen.是否开始自动培养 = true;
  screen.node().descendant("结束自动培养obj").show();
  screen.node().descendant("BTN_培养接受").show();
  screen.CloseUI();
  auto& again = open();
  EXPECT_FALSE(again.是否开始自动培养);
  EXPECT_FALSE(shown("结束自动培养obj"));
  EXPECT_FALSE(shown("BTN_培养接受"));
  EXPECT_TRUE(shown("BTN_正式培养"));
  EXPECT_EQ(again.培养倍数, 10);
  EXPECT_NEAR(finger.find("BTN_普通培养十次").node.image().tint().r, 0.5, 0.01);
  EXPECT_EQ(finger.find("BTN_普通培养一次").node.image().tint(), engine::Color::white);
  EXPECT_EQ(finger.find("TEXT_弟子等级").text, "等级：1级");
}

// The run accepts every ticked pair; once a roll takes no potential it stops, when told to.
TEST_F(Cultivation, TheRunStopsOnceThePotentialIsSpent) {
  d().潜力值 = 1;
  auto& screen = open();
  for (int up = 1; up <= 4; ++up)
    for (int down = 1; down <= 4; ++down)
      if (up != down) add当前属性({up, down});
  screen.node().descendant("自动培养obj").show();
  finger.settle();
  finger.tap("BTN_潜力为零停止");
  finger.tap("BTN_加一培养丹");  // The stock pays for no more: one step of five.
  EXPECT_EQ(finger.find("TEXT_自动培养次数").text, "5");
  const float 总 = d().Hp总 + d().Atk总 + d().Def总 + d().NeiL总;
  finger.tap("BTN_开始培养");
  EXPECT_EQ(finger.find("BTN_正式培养").text, "停止培养");
  harness.wait(3s);
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("弟子潜力值消耗完,退出自动培养"));
  EXPECT_EQ(finger.find("TEXT_自动培养结束").text, "2");
  EXPECT_EQ(d().潜力值, 0);
  EXPECT_FLOAT_EQ(d().Hp总 + d().Atk总 + d().Def总 + d().NeiL总, 总 + 1);  // Moves keep the sum; potential adds.
  EXPECT_THAT(finger.find("TEXT_培养类型").text, testing::EndsWith("接受"));
  finger.tap("BTN_关闭结束自动培养obj");
  EXPECT_FALSE(screen.是否开始自动培养);
  EXPECT_EQ(finger.find("BTN_正式培养").text, "培养");
}

TEST_F(Cultivation, ARunWithNothingLeftToPayEndsAtOnceWithoutItsPanel) {
  d().潜力值 = 10;
  d().Hp总 = 0.5f;
  auto& screen = open();
  add当前属性({2, 1});
  screen.node().descendant("自动培养obj").show();
  finger.settle();
  finger.tap("BTN_加一培养丹");
  finger.tap("BTN_开始培养");
  harness.wait(1s);
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("培养完成,请重新选择弟子或培养条件"));
  EXPECT_FALSE(screen.是否开始自动培养);
  EXPECT_FALSE(shown("结束自动培养obj"));
  EXPECT_EQ(d().潜力值, 10);
}

class Roster : public GameTest {
 protected:
  Roster() {
    弟子List.clear();
    弟子魂魄List.clear();
  }
};

// The choice is the roster's alone, and each opening clears it; the disciple tabs need it.
TEST_F(Roster, TheChoiceMarksOneDiscipleAndReopeningClearsIt) {
  add弟子(2002);
  add弟子(1001);
  UIManager::instance->OpenUI("弟子列表UI");
  finger.settle();
  finger.tap("页签突破");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("清先选择灵兽"));
  notify("选择当前弟子", "1001");
  finger.settle();
  EXPECT_TRUE(getId获取当前已有弟子(1001)->弟子页面是否选择);
  EXPECT_FALSE(getId获取当前已有弟子(2002)->弟子页面是否选择);
  finger.tap("页签经脉");
  EXPECT_TRUE(UIManager::instance->页面显示中("经脉UI"));
  finger.tap("BTN_返回");
  finger.tap("BTN_返回");
  UIManager::instance->OpenUI("弟子列表UI");
  finger.settle();
  EXPECT_FALSE(getId获取当前已有弟子(1001)->弟子页面是否选择);
  finger.tap("页签培养");
  EXPECT_FALSE(UIManager::instance->页面显示中("培养UI"));
}

TEST_F(Roster, RecruitingAnOwnedDiscipleIsRefusedWhateverTheSouls) {
  add弟子(1001);
  add弟子魂魄(1001, 40);
  UIManager::instance->OpenUI("招募UI");
  finger.settle();
  notify("招募弟子", "1001");
  finger.settle();
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("该魂魄数量不足,招募失败"));
  EXPECT_EQ(弟子List.size(), 1u);
}

class Tavern : public GameTest {
 protected:
  Tavern() {
    弟子List.clear();
    弟子魂魄List.clear();
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (const auto& line : finger.find("获得显示父物体").node.children())
      if (line.shown()) texts.push_back(line.text().get());
    return texts;
  }
};

// Ten draws with gold for nine pay nothing; on a day that is not featured no featured souls come, even after a
// featured day was shown.
TEST_F(Tavern, DrawsPayOnlyWhenCoveredAndFeaturedSoulsComeOnlyOnFeaturedDays) {
  engine::calendar::set(DateTime::of(2023, 1, 2, 12));  // A Monday.
  资源管理器::元宝 = 2700;
  UIManager::instance->OpenUI("酒馆UI");
  finger.settle();
  EXPECT_TRUE(抽卡Model::instance->判断今日是否活动日(engine::calendar::now()));
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("今日侠客"));
  finger.tap("BTN_寻侠十次");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("您的元宝不足"));
  EXPECT_EQ(资源管理器::元宝, 2700);
  EXPECT_TRUE(lines().empty());

  finger.tap("BTN_寻侠一次");
  EXPECT_EQ(资源管理器::元宝, 2400);
  auto first = lines();
  ASSERT_FALSE(first.empty());
  EXPECT_THAT(first.front(), testing::EndsWith("个（活动）"));
  EXPECT_THAT(first.back(), testing::StartsWith("获得弟子:"));

  // A second batch reuses the lines given back, in its own order.
  资源管理器::元宝 = 3000;
  finger.tap("BTN_寻侠十次");
  const auto second = lines();
  ASSERT_GE(second.size(), 10u);
  EXPECT_THAT(second.front(), testing::EndsWith("个（活动）"));
  EXPECT_THAT(second.back(), testing::Not(testing::EndsWith("个（活动）")));

  engine::calendar::set(DateTime::of(2023, 1, 3, 12));  // A Tuesday.
  finger.tap("BTN_返回");
  UIManager::instance->OpenUI("酒馆UI");
  finger.settle();
  EXPECT_THAT(finger.visibleText(), testing::Not(testing::HasSubstr("今日侠客")));
  EXPECT_TRUE(lines().empty());  // The old lines went back to the pool.
  资源管理器::元宝 = 300;
  finger.tap("BTN_寻侠一次");
  EXPECT_EQ(资源管理器::元宝, 0);
  EXPECT_TRUE(抽卡Model::instance->活动魂魄Dic.empty());
  for (const auto& line : lines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("（活动）")));
}

}  // namespace
