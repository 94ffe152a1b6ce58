#include "firstgen/search/search.h"

#include "core/ui/ui_manager.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using M = 寻访管理器;

class Search : public GameTest {
 protected:
  Search() {
    M::重新开始();
    弟子Model::弟子List.clear();
    弟子Model::弟子魂魄List.clear();
  }

  void open() {
    UIManager::instance->OpenUI("寻访UI");
    finger.settle();
  }

  int 魂魄(const std::optional<std::string>& id) const {
    return 弟子Model::getId获取当前已有魂魄(id.value_or(""))->魂魄数;
  }

  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

// Opened inside the window, the screen never saw its countdown end: the featured disciples are drawn at need, and
// differ.
TEST_F(Search, TheFeaturedDisciplesAreDrawnAtTheirFirstNeedInsideTheWindow) {
  EXPECT_EQ(M::林间活动魂魄id(), std::nullopt);
  harness.wait(25s);
  open();
  EXPECT_FALSE(finger.findAll("BTN_林间活动头像").empty());
  const auto 林间 = M::林间活动魂魄id(), 巅峰 = M::巅峰活动魂魄id();
  ASSERT_TRUE(林间 && 巅峰);
  EXPECT_NE(*林间, *巅峰);
  EXPECT_EQ(所有弟子魂魄Config::get弟子魂魄data(std::stoi(*林间)).品质, 所有弟子魂魄Config::弟子品质::甲);
  finger.tap("BTN_林间活动头像");
  EXPECT_EQ(seen("TEXT_活动魂魄详情名字"), 所有弟子魂魄Config::get弟子魂魄data(std::stoi(*林间)).名字);
}

// A refused paid search grants no featured souls; a free one does, and shows no silver.
TEST_F(Search, FeaturedSoulsComeOnlyWithASearch) {
  harness.wait(25s);
  open();
  资源管理器::元宝 = 50;
  const auto 银两 = 资源管理器::银两;
  finger.tap("BTN_林间寻侠");
  const int 一次 = 魂魄(M::林间活动魂魄id());
  EXPECT_GE(一次, 1);
  EXPECT_LE(一次, 4);
  EXPECT_EQ(seen("TEXT_奖励弟子银两"), "银两：0");
  EXPECT_EQ(资源管理器::银两, 银两);
  finger.tap("BTN_招募魂魄详情关闭");

  finger.tap("BTN_林间寻侠");
  EXPECT_EQ(魂魄(M::林间活动魂魄id()), 一次);
  EXPECT_TRUE(finger.findAll("IMG_寻侠魂魄弹出框").empty());
  EXPECT_EQ(资源管理器::元宝, 50);

  资源管理器::元宝 = 100;
  finger.tap("BTN_林间寻侠");
  EXPECT_GT(魂魄(M::林间活动魂魄id()), 一次);
  EXPECT_EQ(seen("TEXT_奖励弟子银两"), "银两：10000");
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::银两), std::tuple(0, 银两 + 10000));
}

TEST_F(Search, OutsideTheWindowNoSoulsAreGranted) {
  open();
  finger.tap("BTN_巅峰寻侠");
  EXPECT_FALSE(M::当前是否在活动时间("BTN_巅峰寻侠"));
  EXPECT_EQ(M::当前巅峰活动魂魄id, std::nullopt);
  EXPECT_EQ(弟子Model::弟子List.size(), 1U);
}

// 市井: five free searches, each more than ten seconds after the one before; then every search is paid for.
TEST_F(Search, FiveFreeSearchesInTheMarket) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(M::市井是否免费寻侠()) << i;
    EXPECT_FALSE(M::市井是否免费寻侠()) << i;
    harness.wait(11s);
  }
  EXPECT_FALSE(M::市井是否免费寻侠());
  EXPECT_EQ(M::市井寻侠, M::寻侠状态::当日免费次数已过);
}

TEST_F(Search, EachGradeDrawsOnlyTheTablesRows) {
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(M::抽取弟子id(所有弟子魂魄Config::弟子品质::乙), 2002);
    const int 丙 = M::抽取弟子id(所有弟子魂魄Config::弟子品质::丙);
    EXPECT_TRUE(丙 == 3002 || 丙 == 3007) << 丙;
  }
  EXPECT_EQ(M::转化甲弟子列表().size(), 5U);
}

}  // namespace
