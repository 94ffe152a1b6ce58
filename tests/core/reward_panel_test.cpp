/*
 * Runs rewards through the popup panel, the direct grant and the drop list, and checks both what
 * is shown and what the stores then hold. A popup shows its cells and credits the rewards in one
 * call, so the tests read the panel and the global stores side by side. The last tests cover the
 * keyboard shortcut of the drop list and the timing of the advertisement cover.
 */
#include "core/rewards/drop_list.h"
#include "core/rewards/reward_data.h"
#include "core/ui/ui_manager.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "qi/qi_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class RewardPanel : public GameTest {
 protected:
  static void grant(const 奖励列表& rewards) { UIManager::instance->通用奖励弹出(rewards); }
  // Looks the page up again at every call, so it works only once a first grant has created the
  // page.
  static engine::Node cells() { return UIManager::instance->已创建页面("通用奖励页面").descendant("道具奖励父物体"); }
};

}  // namespace

TEST_F(RewardPanel, ASecondListJoinsTheFirstUntilThePanelIsClosed) {
  grant({{奖励类型::元宝, 0, 500}});
  grant({{奖励类型::武功秘诀, 52, 4}});
  ASSERT_EQ(cells().childCount(), 2);
  EXPECT_EQ(cells().child(0).text("num").get(), "500");
  // The 4 of this reward picks the kind of secret and is no amount, hence the cell shows 1.
  EXPECT_EQ(cells().child(1).text("奖励数量").get(), "1");
  EXPECT_EQ(资源管理器::元宝, 800);

  finger.settle();
  finger.tap("关闭按钮");
  // An empty grant reopens the panel without adding cells, which shows that closing dropped the
  // two old ones.
  grant({});
  EXPECT_EQ(cells().childCount(), 0);
}

TEST_F(RewardPanel, ARewardThatFailsDoesNotStopTheRest) {
  // Cleared first, so that only the grant of the fragment can have set it by the end.
  真气数据::需要读取真气碎片列表 = false;
  grant({{奖励类型::道具, 1001, 3}, {奖励类型::弟子, 1043, 1}, {奖励类型::丹药, 101, 2}, {奖励类型::真气碎片, -1, 1}});
  EXPECT_EQ(takeFaults(), 2);  // The item has no name, and the disciple no row.
  EXPECT_EQ(cells().childCount(), 4);
  EXPECT_EQ(cells().child(0).text("奖励数量").get(), "3");
  EXPECT_EQ(背包config::获取道具数量(1001), 3);
  EXPECT_EQ(资源管理器::丹药库存.at("101"), 2);
  EXPECT_TRUE(真气数据::需要读取真气碎片列表);
}

TEST_F(RewardPanel, TheFirstSoulBecomesTheDisciple) {
  using namespace 新弟子数据C;
  auto row = GameConfig::弟子config.begin();
  // The initialisers run from left to right, so the iterator has already moved on when second is
  // read.
  const int first = row++->first, second = row->first;
  for (const int id : {first, second})
    GameConfig::添加弟子成长配置项(std::to_string(id), 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

  奖励Data::通用奖励获得({{奖励类型::弟子魂魄, first, 3}, {奖励类型::弟子, second, 1}});
  EXPECT_TRUE(已抽出(first) && 已抽出(second));
  // One of the three souls is spent on the disciple, which leaves 2.
  EXPECT_EQ(查询弟子魂魄数量byID(first), 2);
  EXPECT_FALSE(弟子魂魄容器.contains(second));

  // The disciple is owned by now, so all three copies turn into souls.
  奖励Data::通用奖励获得({{奖励类型::弟子, second, 3}});
  EXPECT_EQ(查询弟子魂魄数量byID(second), 3);
}

TEST_F(RewardPanel, TheDropListShowsOnlyTheLatestDrop) {
  const auto rows = 奖励展示C::instance->node().descendant("奖励Content");
  奖励展示C::instance->打开奖励面板({{0, 1001, 1}, {0, 1002, 2}});
  奖励展示C::instance->打开奖励面板({{0, 1001, 7}});
  // Opening replaces the rows and this call appends to them: 2 rows, then 1, then 1 more makes 2,
  // with the 7 on top.
  奖励展示C::instance->展示奖励内容({{0, 1002, 8}});
  ASSERT_EQ(rows.childCount(), 2);
  EXPECT_EQ(rows.child(0).text("Tnum").get(), "7");
}

TEST_F(RewardPanel, TheKeyForTheSampleDropIsIgnoredWhileThePlayerTypes) {
  const auto panel = 奖励展示C::instance->node().descendant("奖励面板");
  show(R"(Page { Input { name: "留言" } })");
  finger.type("留言", "t");
  finger.key("T");
  EXPECT_FALSE(panel.shown());

  finger.tap("关闭按钮");
  finger.key("T");
  EXPECT_TRUE(panel.shown());
}

TEST_F(RewardPanel, TheAdvertisementCoverLeavesInRealTime) {
  // Game time stands still, so a cover that counted it would never leave. The second round shows
  // that the five seconds start afresh.
  engine::time::setScale(0);
  for (int showing = 0; showing < 2; ++showing) {
    UIManager::instance->OpenUI_不关闭其他UI("广告遮挡");
    harness.wait(4.8s);
    EXPECT_TRUE(UIManager::instance->页面显示中("广告遮挡"));
    harness.wait(0.4s);
    EXPECT_FALSE(UIManager::instance->页面显示中("广告遮挡"));
  }
}
