#include "firstgen/tower/tower.h"

#include "core/ui/ui_manager.h"
#include "engine/calendar.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using M = 血战管理器;
using engine::DateTime;

class OldTower : public GameTest {
 protected:
  OldTower() {
    engine::calendar::set(DateTime::of(2025, 6, 11, 10, 0));
    弟子Model::add弟子(1001);
    阵容Model::instance->add当前阵容(1001, 0, 阵容Model::instance->前排阵容);
  }

  void open() {
    UIManager::instance->OpenUI("血战UI");
    finger.settle();
  }

  std::string seen(const std::string& name) const { return finger.find(name).text; }

  // Wins one stage on that group and closes its panel, and the reward panel if one opened.
  void win(int group) {
    finger.tap("BTN战斗" + std::to_string(group));
    finger.tap("BTN_关闭胜利obj");
    if (!finger.findAll("BTN关闭奖励").empty()) finger.tap("BTN关闭奖励");
  }

  static std::vector<std::string> 奖励() { return 掉落管理器::instance->面板文字(); }
};

TEST_F(OldTower, ThePoolsFollowTheirIdsAndFiveStagesOfThreeStarsGiveFifteen) {
  EXPECT_EQ(std::tuple(M::一星弟子库.size(), M::二星弟子库.size(), M::三星弟子库.size()), std::tuple(4U, 4U, 4U));
  EXPECT_EQ(M::一星弟子库.front().id, 30000);
  EXPECT_EQ(M::三星弟子库.back().id, 32003);
  // Every opponent has a name, though the pools keep the older numbering.
  for (const auto* 库 : {&M::一星弟子库, &M::二星弟子库, &M::三星弟子库})
    for (const auto& pool : *库)
      for (const int id : pool.弟子id) EXPECT_NE(弟子Model::get弟子Data(弟子Model::换算旧弟子id(id))->id, -1) << id;

  open();
  finger.tap("BTN_血战");
  EXPECT_EQ(seen("T当前关卡"), "第1关");
  for (int stage = 1; stage <= 3; ++stage) win(0);
  finger.tap("BTN战斗0");
  EXPECT_EQ(seen("T胜利关卡提示"), "再打1关可获得奖励");
  finger.tap("BTN_关闭胜利obj");
  finger.tap("BTN战斗0");
  EXPECT_EQ(seen("T得星"), "最终得星:3");
  EXPECT_EQ(seen("T胜利关卡提示"), "");
  EXPECT_EQ(M::当前得星个数, 15);
  const int 元宝 = 资源管理器::元宝;
  finger.tap("BTN_关闭胜利obj");
  EXPECT_EQ(M::当前得星个数, 0);
  EXPECT_EQ(资源管理器::元宝, 元宝 + 150);
  EXPECT_THAT(奖励(), testing::ElementsAre("元宝+150"));
  EXPECT_EQ(seen("T当前关卡"), "第6关");
  EXPECT_EQ(seen("T血战得星"), "得星:15");
  EXPECT_EQ(seen("T今日最好成绩"), "今日最好成绩:5关");
}

// The day's first climb always falls at stage 20, and takes the stars since the last reward with it.
TEST_F(OldTower, TheFirstClimbFallsAtStageTwentyAndTheSecondIsCleared) {
  open();
  finger.tap("BTN_血战");
  int 元宝 = 资源管理器::元宝;
  for (int stage = 1; stage <= 5; ++stage) win(2);
  EXPECT_EQ(资源管理器::元宝, 元宝 + 50);  // Five stars.
  for (int stage = 6; stage < 20; ++stage) win(2);
  EXPECT_EQ(M::当前得星个数, 4);
  finger.tap("BTN战斗0");
  EXPECT_EQ(seen("T失败显示"), "本次爬塔失败,还有1次爬塔机会!!!");
  EXPECT_EQ(std::tuple(M::当前关卡, M::当前得星个数, M::今日得星个数, M::今日血战次数), std::tuple(0, 0, 0, 1));
  finger.tap("BTN_失败按钮");
  EXPECT_EQ(seen("T今日血战次数"), "今日爬塔:1/2");
  EXPECT_EQ(seen("T今日最好成绩"), "今日最好成绩:19关");

  finger.tap("BTN_血战");
  for (int stage = 1; stage < 30; ++stage) win(1);
  finger.tap("BTN战斗1");
  EXPECT_EQ(M::当前得星个数, 10);
  元宝 = 资源管理器::元宝;
  finger.tap("BTN_关闭胜利obj");
  EXPECT_EQ(资源管理器::元宝, 元宝 + 100);  // Paid before the climb ends.
  finger.tap("BTN关闭奖励");
  EXPECT_EQ(seen("T通关显示"), "今日2次爬塔已通关!!!");
  finger.tap("BTN_通关按钮");
  EXPECT_EQ(seen("T今日最好成绩"), "今日最好成绩:30关");
  finger.tap("BTN_血战");
  EXPECT_EQ(takeToast(), "今日挑战次数已达上限");
  EXPECT_EQ(M::当前关卡, 0);
}

// The result of a stage is settled as its panel closes, and leaving closes it.
TEST_F(OldTower, LeavingWithAStageWonStillSettlesIt) {
  open();
  finger.tap("BTN_血战");
  for (int stage = 1; stage < 5; ++stage) win(0);
  finger.tap("BTN战斗0");
  for (const auto* 按钮 : {"BTN战斗0", "BTN战斗1", "BTN战斗2"})
    EXPECT_NE(harness.obstacle(finger.find(按钮).node), "") << 按钮;  // No second choice while one is shown.
  const int 元宝 = 资源管理器::元宝;
  finger.tap("BTN_返回");
  EXPECT_EQ(std::tuple(M::当前关卡, M::当前得星个数), std::tuple(6, 0));
  EXPECT_EQ(资源管理器::元宝, 元宝 + 150);
  finger.tap("BTN关闭奖励");
  open();
  EXPECT_EQ(seen("T当前关卡"), "第6关");
  EXPECT_TRUE(finger.findAll("T得星").empty());

  // At the last stage, leaving ends the climb as the cleared panel would.
  M::当前关卡 = 30;
  M::今日血战次数 = 1;
  finger.tap("BTN战斗2");
  finger.tap("BTN_返回");
  EXPECT_EQ(std::tuple(M::当前关卡, M::今日血战次数), std::tuple(0, 2));
  EXPECT_THAT(奖励(), testing::ElementsAre("元宝+50"));
  finger.tap("BTN关闭奖励");
  open();
  EXPECT_EQ(seen("T今日血战次数"), "今日爬塔:2/2");
  EXPECT_EQ(seen("T通关显示"), "今日2次爬塔已通关!!!");  // Shown once, at the first opening after.
  finger.tap("BTN_通关按钮");
  EXPECT_FALSE(finger.findAll("BTN_血战").empty());
  finger.tap("BTN_返回");
  open();
  EXPECT_TRUE(finger.findAll("T通关显示").empty());

  // A climb cleared so yesterday is not announced today.
  M::当前关卡 = 30;
  M::今日血战次数 = 1;
  open();
  finger.tap("BTN战斗2");
  finger.tap("BTN_返回");
  finger.tap("BTN关闭奖励");
  engine::calendar::set(DateTime::of(2025, 6, 12, 0, 1));
  open();
  EXPECT_TRUE(finger.findAll("T通关显示").empty());
  EXPECT_EQ(seen("T今日血战次数"), "今日爬塔:0/2");
}

TEST_F(OldTower, AnEmptyLineupFightsNoStage) {
  阵容Model::instance->通过id让弟子下阵(1001);
  open();
  finger.tap("BTN_血战");
  finger.tap("BTN战斗0");
  EXPECT_EQ(takeToast(), "阵容没有弟子,请选择弟子上阵");
  EXPECT_EQ(std::tuple(M::当前关卡, M::今日得星个数), std::tuple(1, 0));
  EXPECT_TRUE(finger.findAll("T得星").empty());
}

TEST_F(OldTower, ANewDayStartsAfreshAndDropsAClimbLeftRunning) {
  open();
  finger.tap("BTN_血战");
  win(0);
  finger.tap("BTN_返回");
  engine::calendar::set(DateTime::of(2025, 6, 11, 23, 59));
  open();
  EXPECT_EQ(seen("T当前关卡"), "第2关");
  finger.tap("BTN_返回");
  engine::calendar::set(DateTime::of(2025, 6, 12, 0, 1));
  open();
  EXPECT_EQ(std::tuple(M::当前关卡, M::今日得星个数, M::今日最好关卡成绩), std::tuple(0, 0, 0));
  EXPECT_FALSE(finger.findAll("BTN_血战").empty());
  EXPECT_TRUE(finger.findAll("BTN战斗0").empty());
}

// Each group shows a slot for each disciple of its pool, by the roster's name, and hides the rest.
TEST_F(OldTower, AGroupShowsOneNameForEachDiscipleOfItsPool) {
  M::一星弟子库 = {{30003, {10063, 10046}}};  // The older numbering, as the pools have it.
  M::三星弟子库 = {{32000, {10045, 10087, 10012}}};
  open();
  finger.tap("BTN_血战");
  const auto names = [&](int group) {
    std::vector<std::string> seen;
    for (const auto& sight : finger.findAll("敌人Grid" + std::to_string(group) + "/名字")) seen.push_back(sight.text);
    return seen;
  };
  EXPECT_THAT(names(2), testing::ElementsAre(弟子Model::get弟子Data(1063)->名字, 弟子Model::get弟子Data(1046)->名字));
  EXPECT_THAT(names(0), testing::ElementsAre(弟子Model::get弟子Data(1045)->名字, 弟子Model::get弟子Data(1087)->名字,
                                             弟子Model::get弟子Data(1012)->名字));
  EXPECT_THAT(names(0), testing::Not(testing::Contains("")));
}

}  // namespace
