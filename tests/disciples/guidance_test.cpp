/*
 * Checks the level table of the local disciples and the buttons of the 弟子 screen that raise a
 * level. Disciple 1015 has to be in two stores at once: 新弟子数据C lists the rows of the screen, and
 * 弟子数据C holds the level and the experience that the buttons change. The tests press buttons
 * through finger and let the screen settle before they look at the record or the toast.
 */
#include "core/ui/ui_manager.h"
#include "data/disciple_table.h"
#include "disciples/roster/roster_screen.h"
#include "firstgen/disciples/local_disciple_store.h"
#include "support/game_test.h"

namespace {

TEST(LocalDisciples, TheLevelTableRisesWithTheSquare) {
  for (const auto& [level, exp] : {std::pair{1, 55}, {2, 65}, {3, 78}, {10, 209}, {300, 74565}})
    EXPECT_EQ(弟子数据C::根据等级返回当前Max_经验(level), exp) << level;
  // 300 is the last level in the table.
  EXPECT_ANY_THROW(弟子数据C::根据等级返回当前Max_经验(301));
}

class GuidedLevels : public GameTest {
 protected:
  // There are no scrolls, so the record's own experience has to pay.
  void open(int level, int exp) {
    GameConfig::弟子成长config["1015"] = {.一级升级经验 = 10};
    新弟子数据C::弟子列表 = {std::make_shared<弟子newData>(弟子基础属性{.唯一ID = 1015})};
    *record = {.唯一ID = 1015, .弟子名字 = "青龙", .弟子等级 = level, .now经验 = exp, .基础攻 = 100};
    // The store shares the fixture's pointer, so record shows what the buttons have done.
    弟子数据C::乙弟子容器[1015] = record;
    UIManager::instance->OpenUI("弟子");
    finger.settle();
    finger.tap("操作0");
    finger.tap("弟子指点");
  }

  std::shared_ptr<弟子运行Data> record = std::make_shared<弟子运行Data>();
};

// The growth buttons of a row wait to be built until a row first opens them, and are filled from its disciple then.
TEST_F(GuidedLevels, TheGrowthPanelIsBuiltWhenARowFirstOpensIt) {
  GameConfig::弟子成长config["1015"] = {.一级升级经验 = 10};
  新弟子数据C::弟子列表 = {std::make_shared<弟子newData>(弟子基础属性{.唯一ID = 1015})};
  UIManager::instance->OpenUI("弟子");
  finger.settle();
  const auto root = UIManager::instance->已创建页面("弟子");
  const auto built = [&] {
    const auto below = root.childrenBuiltSoFar();
    return std::ranges::count(below, std::string("操作面板"), &engine::Node::name) > 0;
  };
  EXPECT_FALSE(built());
  // Switching the filter of the list must not build the panel; only opening a row does.
  finger.tap("查看甲");
  finger.tap("查看全部");
  EXPECT_FALSE(built());

  finger.tap("操作0");
  EXPECT_TRUE(root.child("操作面板").shown());
  EXPECT_EQ(finger.find("弟子名字").text, GameConfig::获取弟子元数据_名字(1015));
  finger.tap("关闭操作面板");
  EXPECT_FALSE(root.child("操作面板").shown());
}

constexpr int kFirstFiveLevels = 55 + 65 + 78 + 92 + 107;

TEST_F(GuidedLevels, FiveLevelsArriveOnceWhenTheBarHasRun) {
  open(1, kFirstFiveLevels);
  finger.tap("提升5级");
  EXPECT_EQ(record->弟子等级, 1);
  // Pressed again while the bar still runs, the button must not buy a second time: the level ends
  // at 6, not 11, and the experience at 0, not below.
  finger.tap("提升5级");
  for (int i = 0; i < 3; ++i) finger.settle();

  EXPECT_EQ(std::tuple(record->弟子等级, record->now经验, record->潜力num), std::tuple(6, 0, 100));
  EXPECT_FLOAT_EQ(record->基础攻, 100 + 5 * 6.6f);  // The growth of 1015 in the table of kinds.
}

TEST_F(GuidedLevels, OnePointShortOfFiveLevelsStillBuysOne) {
  open(1, kFirstFiveLevels - 1);
  // 396 points are one short of the 397 that five levels cost. The button buys five or nothing, so
  // the level stays 1.
  finger.tap("提升5级");
  EXPECT_EQ(takeToast(), "所剩经验卷不足以令青龙升5级");
  finger.tap("提升1级");
  EXPECT_EQ(takeToast(), "青龙等级提升1级");
  finger.tap("提升1级");
  EXPECT_EQ(takeToast(), "所剩经验卷不足以令青龙升1级");
  EXPECT_EQ(record->弟子等级, 2);
}

TEST_F(GuidedLevels, StopsAtTheTopLevel) {
  // Five levels would lead to 301, past the table. A million points are more than they would cost,
  // so it is the top level that stops the purchase, with the toast for too little experience.
  open(296, 1'000'000);
  finger.tap("提升5级");
  EXPECT_EQ(takeToast(), "所剩经验卷不足以令青龙升5级");
}

}  // namespace
