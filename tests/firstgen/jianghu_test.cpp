/*
 * Covers the dungeon table, the campaign that plays through it, the older list screens on top of
 * it, and a separate adventure screen with chapters of its own. The campaign keeps its progress
 * and rewards in static members, so the fixtures initialise it before anything reads a row or
 * opens a page. The store tests call the model directly; the screen tests go through taps and
 * notifications, where the refusals for stamina, gate and lineup are made. Most figures are
 * checked both as stored values and as the texts shown for them.
 */
#include "core/ui/atlas.h"
#include "core/ui/older/older_lists.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "firstgen/campaign/jianghu/adventure_screen.h"
#include "firstgen/campaign/jianghu/jianghu_campaign.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/equipment/local_equipment_table.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using M = 闯江湖Model;

// One lookup and what it should give; an empty event list marks an id the table refuses.
struct 查表 {
  int id;
  int 得id;
  std::string 名字;
  std::vector<std::string> 事件;  // Of stages 0, 1 and 14.
};

TEST(DungeonTable, NamesEachStagesEventAndRefusesOutsideIds) {
  // Valid ids run from 20000 to 20099, and the name's number is the id minus 19999, so 20050 is
  // 副本51. Only the first dungeon names a separate event for each stage; the later ones shown
  // repeat event 1 after stage 0.
  const std::vector<查表> cases{
      {20000, 20000, "副本1", {"江湖副本关卡0", "江湖副本关卡1", "江湖副本关卡14"}},
      {20050, 20050, "副本51", {"江湖副本关卡0", "江湖副本关卡1", "江湖副本关卡1"}},
      {20099, 20099, "副本100", {"江湖副本关卡0", "江湖副本关卡1", "江湖副本关卡1"}},
      {19999, -1, "", {}},
      {20100, -1, "", {}},
      {-20000, -1, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const auto d = 副本Config::get副本Data(c.id);
    EXPECT_EQ(d.id副本, c.得id);
    EXPECT_EQ(d.name副本, c.名字);
    if (c.事件.empty()) {
      EXPECT_TRUE(d.关卡.empty());
      // A refused id has no stages, so the indexed checks below would throw.
      continue;
    }
    ASSERT_EQ(d.关卡.size(), 15u);
    EXPECT_EQ((std::vector{d.关卡.at(0).奖励id, d.关卡.at(1).奖励id, d.关卡.at(14).奖励id}), c.事件);
    EXPECT_TRUE(std::ranges::none_of(d.关卡, &副本关卡::是否闯关成功));
  }
  EXPECT_EQ(副本Config::get副本Data(20000).关卡.at(7).奖励id, "江湖副本关卡7");
}

// Marking a stage in one returned record must not reach the table, or a cleared stage would show
// up in later lookups.
TEST(DungeonTable, EachLookupIsARecordOfItsOwn) {
  auto first = 副本Config::get副本Data(20003);
  first.关卡.at(0).是否闯关成功 = true;
  EXPECT_FALSE(副本Config::get副本Data(20003).关卡.at(0).是否闯关成功);
}

class JianghuCampaign : public GameTest {
 protected:
  JianghuCampaign() {
    M{}.初始化江湖副本();
    // Enough for the fifteen challenges that clear one dungeon, at a point of stamina each.
    资源管理器::体力 = 30;
  }

  static ScrollData row(int index) { return M::返回闯江湖List().at(index); }
};

TEST_F(JianghuCampaign, ANewCampaignListsEveryDungeonAtItsFirstStage) {
  const auto rows = M::返回闯江湖List();
  ASSERT_EQ(rows.size(), 100u);
  for (const auto& r : rows) {
    EXPECT_EQ(r.字段.size(), 8u);
    EXPECT_EQ(r.字段.at(1), "1/15");
    EXPECT_EQ(r.字段.at(3), "银两若干");
    EXPECT_EQ(r.字段.at(7), "闯");
  }
  EXPECT_EQ(rows.front().id, 20000);
  EXPECT_EQ(rows.front().字段.at(0), "副本1");
  EXPECT_EQ(rows.back().字段.at(0), "副本100");
  // The first dungeon has none before it, so it counts as open.
  EXPECT_TRUE(M::判断上一个副本是否通关(20000));
  EXPECT_FALSE(M::判断上一个副本是否通关(20001));
  EXPECT_TRUE(M::判断该副本是否通关(30000));  // No such dungeon, so nothing to clear.
  EXPECT_FALSE(M::判断该副本是否通关(20000));
}

TEST_F(JianghuCampaign, FifteenChallengesClearADungeonAndOpenTheNext) {
  for (int i = 0; i < 14; ++i) M::闯关当前副本(20000);
  EXPECT_EQ(资源管理器::体力, 16);
  // The text shows the stage being played, not the number cleared: after 14 wins it already reads
  // 15/15, and the dungeon is still uncleared.
  EXPECT_EQ(row(0).字段.at(1), "15/15");
  EXPECT_EQ(row(0).字段.at(7), "闯");
  EXPECT_FALSE(M::判断上一个副本是否通关(20001));
  EXPECT_EQ(M::get闯关关卡(20000).奖励id, "江湖副本关卡14");

  M::闯关当前副本(20000);
  EXPECT_EQ(row(0).字段.at(1), "15/15");
  // The progress text is the same as before the last win; only the button tells a cleared dungeon
  // from one on its final stage.
  EXPECT_EQ(row(0).字段.at(7), "扫荡");
  EXPECT_TRUE(M::判断该副本是否通关(20000));
  EXPECT_TRUE(M::判断上一个副本是否通关(20001));
  EXPECT_EQ(row(1).字段.at(7), "闯");
  EXPECT_EQ(row(0).icon.at(0), 阵容Model::instance->Sprite选中背景);
  EXPECT_EQ(row(1).icon.at(0), Sprite存储C::空白);
  EXPECT_EQ(M::get闯关关卡(20000).奖励id, "");  // Nothing is left to clear.
  // A challenge of a cleared dungeon changes nothing but the stamina.
  M::闯关一次更改数据(20000);
  EXPECT_TRUE(M::判断该副本是否通关(20000));
}

TEST_F(JianghuCampaign, ASweepRollsAStageForEachStaminaPointUpToFifteen) {
  for (int i = 0; i < 15; ++i) M::闯关当前副本(20000);
  资源管理器::体力 = 3;
  const auto 银两 = 资源管理器::银两;
  M::扫荡副本(20000);
  EXPECT_EQ(资源管理器::体力, 0);
  // Three points of stamina give three rolls of 2000 silver.
  EXPECT_EQ(资源管理器::银两, 银两 + 3 * 2000);
  EXPECT_EQ(M::扫荡次数, 3);
  const auto rows = M::返回闯江湖奖励List();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.at(0).字段.at(0), "第1次");
  EXPECT_EQ(rows.at(2).字段.at(0), "第3次");
  EXPECT_EQ(rows.at(0).id, -1);
  EXPECT_TRUE(rows.at(0).icon.empty());
  // Each row lists what its stage's drop brought, padded to fifteen lines.
  EXPECT_THAT(rows.at(1).字段, testing::Contains("银两+2000"));
  // The title plus fifteen lines make sixteen fields.
  EXPECT_EQ(rows.at(1).字段.size(), 16u);

  资源管理器::体力 = 40;
  M::扫荡副本(20000);
  EXPECT_EQ(资源管理器::体力, 25);
  // A new sweep replaces the earlier rewards: 15 rows, not 18. Stamina of 40 drops by 15 only.
  EXPECT_EQ(M::返回闯江湖奖励List().size(), 15u);
}

TEST_F(JianghuCampaign, SweepRowsArePaddedToFifteenLines) {
  // The map keys count from 0, while the titles on the rows count from 1. The second entry already
  // fills all fifteen lines and must not grow further.
  M::弟子奖励str = {{0, {"银两+2000", "门派经验+9"}}, {1, std::vector<std::string>(15, "x")}};
  const auto rows = M::返回闯江湖奖励List();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at(0).字段.size(), 16u);
  EXPECT_EQ(rows.at(0).字段.at(2), "门派经验+9");
  EXPECT_EQ(rows.at(0).字段.at(3), "");
  EXPECT_EQ(rows.at(1).字段.size(), 16u);
  EXPECT_EQ(rows.at(1).字段.at(15), "x");
}

TEST_F(JianghuCampaign, RewardTextsLeaveOutWhatIsEmpty) {
  // The texts that hold something move to the front in their old order, and empty ones fill the
  // list up to six.
  EXPECT_THAT(M::字段排序({"", "a", "", "b"}), ElementsAre("a", "b", "", "", "", ""));
  EXPECT_EQ(M::返回闯江湖武器奖励("玄铁剑"), "获得一个武器: 玄铁剑");
  // An empty name gives an empty text, not a bare label, so the sorting above can push it to the
  // end.
  EXPECT_EQ(M::返回闯江湖武功残页奖励(""), "");
  EXPECT_EQ(M::返回闯江湖弟子魂魄奖励("田伯光"), "获得魂魄: 田伯光");
}

TEST_F(JianghuCampaign, CreditsGrantByChanceAndRecordWhatTheyGranted) {
  // Each credit changes the player's store and notes the result in this record, which the reward
  // panel later reads.
  副本奖励显示 s;
  const auto 银两 = 资源管理器::银两;
  M::副本给银两(2000, s);
  M::副本给门派经验(9, s);
  EXPECT_EQ(资源管理器::银两, 银两 + 2000);
  EXPECT_EQ(std::tuple(s.银两, s.id门派经验), std::tuple(2000, 9));
  // An old name is planted to show that a failed roll wipes the field and does not leave the
  // previous reward standing.
  s.弟子魂魄 = "旧";
  M::副本给弟子魂魄(1001, 0, s);  // A chance of 0 never grants.
  EXPECT_EQ(s.弟子魂魄, "");
  // No disciple has the id -1, so nothing is granted even at a chance of 100.
  M::副本给弟子魂魄(-1, 100, s);
  EXPECT_EQ(s.弟子魂魄, "");
  M::副本给弟子魂魄(1001, 100, s);
  EXPECT_EQ(s.弟子魂魄, 弟子Model::get弟子Data(1001)->名字);
  EXPECT_EQ(弟子Model::getId获取当前已有魂魄(1001)->魂魄数, 1);
  // 10083 ends up as 1083, for the name as well as for the soul count.
  M::副本给弟子魂魄(10083, 100, s);  // The older numbering files the soul on the roster's own id.
  EXPECT_EQ(s.弟子魂魄, 弟子Model::get弟子Data(1083)->名字);
  EXPECT_EQ(弟子Model::getId获取当前已有魂魄(1083)->魂魄数, 1);

  const int 件数 = 装备管理器::获得拥有装备数量();
  M::副本给装备(1020000, 100, s);
  EXPECT_EQ(s.武器, 所有装备Config::get装备(1020000).名字);
  EXPECT_EQ(装备管理器::获得拥有装备数量(), 件数 + 1);
  M::副本给装备(1020000, 0, s);
  EXPECT_EQ(s.武器, "");
  EXPECT_EQ(装备管理器::获得拥有装备数量(), 件数 + 1);
}

// A dungeon's row shows its stage's drops by their names, the older numbering of souls included.
TEST_F(JianghuCampaign, RowsNameTheCurrentStagesDrops) {
  const auto 首行 = row(0).字段;
  EXPECT_EQ(首行.at(2), "弟子经验:8");
  EXPECT_EQ(首行.at(6), "概率获得弟子魂魄:" + 弟子Model::get弟子Data(104)->名字);
  EXPECT_EQ(row(1).字段.at(2), "弟子经验:8");  // Every later dungeon begins with the first stage's event.
  // The model itself does not ask whether the dungeon before is cleared; 20001 moves on while
  // 20000 is unfinished. The screen holds that gate.
  M::闯关当前副本(20001);
  EXPECT_EQ(row(1).字段.at(2), "弟子经验:9");
}

class JianghuScreen : public GameTest {
 protected:
  JianghuScreen() {
    M{}.初始化江湖副本();
    UIManager::instance->OpenUI("江湖UI");
    finger.settle();
  }

  static void 上阵() {
    // The disciple is added to the roster first, then placed in the front row of the lineup.
    // Without this a challenge is refused.
    弟子Model::add弟子(1001);
    阵容Model::instance->add当前阵容(1001, 0, 阵容Model::instance->get前排阵容数据());
  }
  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

// With no stamina, a locked dungeon and an empty lineup all at once, the stamina message wins.
// With stamina back and an open dungeon, the lineup is the next thing to fail.
TEST_F(JianghuScreen, RefusalsComeInOrderAndChangeNothing) {
  资源管理器::体力 = 0;
  notify("闯江湖", 20001);
  EXPECT_EQ(takeToast(), "体力不够!!!");
  资源管理器::体力 = 5;
  notify("闯江湖", 20000);
  EXPECT_EQ(takeToast(), "阵容没有灵兽,请选择灵兽上阵");
  EXPECT_EQ(资源管理器::体力, 5);
  EXPECT_EQ(M::返回闯江湖List().front().字段.at(1), "1/15");
}

TEST_F(JianghuScreen, ChallengesMoveTheRowOnAndAClearedDungeonIsSwept) {
  上阵();
  // Fifteen points go into clearing the dungeon, and the last three pay for the sweep.
  资源管理器::体力 = 18;
  finger.tap("item1/格/点击0");
  EXPECT_EQ(takeToast(), "上一个副本还未通关,请通关上一个副本!!!");
  EXPECT_EQ(资源管理器::体力, 18);
  for (int i = 0; i < 15; ++i) finger.tap("item0/格/点击0");
  EXPECT_EQ(资源管理器::体力, 3);
  EXPECT_EQ(seen("item0/格/name1"), "15/15");
  EXPECT_EQ(seen("item0/格/点击0"), "扫荡");
  EXPECT_FALSE(UIManager::instance->页面显示中("闯江湖扫荡奖励UI"));

  const auto 银两 = 资源管理器::银两;
  // The same button now sweeps: three rolls bring 6000 silver, and the reward page lists exactly
  // three rows.
  finger.tap("item0/格/点击0");
  EXPECT_EQ(资源管理器::银两, 银两 + 6000);
  EXPECT_EQ(资源管理器::体力, 0);
  ASSERT_TRUE(UIManager::instance->页面显示中("闯江湖扫荡奖励UI"));
  EXPECT_EQ(seen("VSCR_闯江湖奖励/Content/item2/格/name0"), "第3次");
  EXPECT_TRUE(finger.findAll("VSCR_闯江湖奖励/Content/item3").empty());
  finger.tap("BTN_返回");
  finger.tap("item1/格/点击0");
  // The next dungeon is open now, so its refusal is about stamina and no longer about the gate.
  EXPECT_EQ(takeToast(), "体力不够!!!");
}

TEST_F(JianghuScreen, TheSingleClearPanelListsEachDiscipleOnceAtEveryOpening) {
  // The panel reads this static list, so the test can fill it without a fight. Opening twice shows
  // that the disciple rows are rebuilt and not added to the old ones.
  副本奖励显示 r{.银两 = 2000, .武器 = "绣花针", .id门派经验 = 9};
  r.弟子经验dic = {{1001, 8}, {1003, 8}};
  M::副本奖励显示List = {r};
  for (int i = 0; i < 2; ++i) {
    UIManager::instance->OpenUI("闯江湖单次奖励UI");
    finger.settle();
  }
  EXPECT_EQ(seen("TEXT_门派经验"), "门派经验+9exp");
  EXPECT_EQ(seen("TEXT_银两"), "银两+2000");
  EXPECT_EQ(finger.findAll("弟子经验行").size(), 2u);
  EXPECT_EQ(seen("弟子经验行/经验"), "exp+8");
  EXPECT_EQ(seen("特殊奖励0"), "获得一个武器:绣花针");
  // Only the weapon is set among the special rewards, so a second line must not exist.
  EXPECT_TRUE(finger.findAll("特殊奖励1").empty());
}

class AdventureScreen : public GameTest {
 protected:
  AdventureScreen() {
    UIManager::instance->OpenUI("闯江湖C");
    finger.settle();
  }

  闯江湖C& screen() const { return UIManager::instance->已创建页面("闯江湖C").get<闯江湖C>(); }
  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

TEST_F(AdventureScreen, ShowsTheFirstPageAndChapter) {
  // The last page's number, counted from 0: three pages of six chapters.
  EXPECT_EQ(screen().江湖最大页数, 2);
  EXPECT_EQ(seen("T大关名字0"), "丐帮除奸");
  EXPECT_EQ(seen("T大关名字5"), "扁担帮6");
  EXPECT_EQ(seen("T小关名字0"), "关卡一");
  EXPECT_EQ(seen("T小关经验0"), "经验:9");
  EXPECT_EQ(seen("T小关银两0"), "银两:50");
  EXPECT_EQ(seen("T小关名字9"), "关卡十");
}

TEST_F(AdventureScreen, PagingStopsAtBothEndsAndKeepsTheChosenChapter) {
  finger.tap("大关选图1");
  EXPECT_EQ(seen("T小关银两0"), "银两:60");  // "扁担帮2" pays more for some stages.
  EXPECT_EQ(seen("T小关银两3"), "银两:45");
  // One tap more than there are pages ahead, so the last has to be ignored.
  for (int i = 0; i < 3; ++i) finger.tap("BTN_下一页");
  EXPECT_EQ(screen().当前翻页数, 2);
  // Page 2 starts after twelve chapters, so its first is number 13.
  EXPECT_EQ(seen("T大关名字0"), "扁担帮13");
  EXPECT_EQ(seen("T大关名字5"), "扁担帮18");
  EXPECT_EQ(seen("T小关银两0"), "银两:60");
  finger.tap("大关选图5");
  // The chosen chapter is a zero-based index over all pages: 2 * 6 + 5 = 17. Paging back leaves it
  // alone.
  EXPECT_EQ(screen().当前大关, 17);
  for (int i = 0; i < 3; ++i) finger.tap("BTN_上一页");
  EXPECT_EQ(screen().当前翻页数, 0);
  EXPECT_EQ(seen("T大关名字1"), "扁担帮2");
  EXPECT_EQ(screen().当前大关, 17);
}

// Three checks run in order: the earlier stage, then stamina, then the lineup. Stage 1 complains
// about the gate even with stamina at 0, and a refusal costs nothing.
TEST_F(AdventureScreen, TheGateComesBeforeStaminaAndOtherNumbersDoNothing) {
  资源管理器::体力 = 0;
  finger.tap("BTN_挑战1");
  EXPECT_EQ(takeToast(), "还是先通过之前的关卡吧");
  finger.tap("BTN_挑战0");
  EXPECT_EQ(takeToast(), "体力不够了啊");
  资源管理器::体力 = 3;
  finger.tap("BTN_挑战0");
  EXPECT_EQ(takeToast(), "训练师,请先安排出战阵容啊");
  EXPECT_EQ(资源管理器::体力, 3);
  // These numbers belong to no action here: the page stays at 0 and no toast appears.
  for (const int id : {6, 10, 13, 19, 30, 99, -1}) screen().点击按钮(id);
  EXPECT_EQ(screen().当前翻页数, 0);
  EXPECT_EQ(takeToast(), "");
}

// The fight takes its point of stamina at once, but the result word appears on the stage row only
// after the panel is closed.
TEST_F(AdventureScreen, AFightShowsTheStagesFiguresAndClosingThePanelOpensTheNextStage) {
  弟子Model::add弟子(1001);
  阵容Model::instance->add当前阵容(1001, 0, 阵容Model::instance->get前排阵容数据());
  资源管理器::体力 = 2;
  finger.tap("BTN_挑战0");
  EXPECT_EQ(资源管理器::体力, 1);
  EXPECT_EQ(seen("T回合数"), "1");
  EXPECT_EQ(seen("T经验获得"), "20");
  EXPECT_EQ(seen("T银两获得"), "50");
  EXPECT_EQ(seen("弟子经验0"), "9");
  // All six lines carry the stage's 9 experience, although a single disciple is in the lineup.
  EXPECT_EQ(seen("弟子经验5"), "9");
  EXPECT_FALSE(finger.findAll("胜利结果图3").empty());
  EXPECT_TRUE(finger.findAll("胜利结果图1").empty());
  finger.tap("BTN_胜利确定");
  EXPECT_EQ(seen("T结果0"), "完爆");
  finger.tap("BTN_挑战1");
  EXPECT_EQ(资源管理器::体力, 0);
  EXPECT_EQ(seen("T银两获得"), "45");
}

TEST_F(AdventureScreen, AWinIsRecordedInPlayingOrder) {
  // The save names stage 3, yet it becomes the first entry: the list grows by position, not by the
  // number given.
  screen().存档数据更新(3, 2);
  ASSERT_EQ(screen().小关卡存档list.size(), 1u);
  EXPECT_EQ(screen().小关卡存档list.at(0).通关星数, 2);
  screen().副本获胜(0, 3);
  EXPECT_EQ(screen().小关卡存档list.at(0).通关星数, 3);
  screen().副本获胜(1, 1);
  EXPECT_EQ(seen("T结果0"), "完爆");
  EXPECT_EQ(seen("T结果1"), "惨胜");
  // With two entries saved, stage 2 is the next one open. The 3 passed to the first save does not
  // unlock stage 3.
  EXPECT_TRUE(screen().判断该关卡是否可以挑战(2));
  EXPECT_FALSE(screen().判断该关卡是否可以挑战(3));
  // Another chapter's stages show no words of the first one's.
  finger.tap("大关选图1");
  // Either the label is absent or it is empty. The absence is tested first, so a missing label is
  // not looked up for its text.
  EXPECT_TRUE(finger.findAll("T结果0").empty() || seen("T结果0").empty());
}

}  // namespace
