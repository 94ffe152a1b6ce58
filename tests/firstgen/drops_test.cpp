/*
 * Checks how 掉落管理器 turns an event name into credited rewards and lines of text. The fixture
 * replaces the manager's two random sources with a queue of integers and a fixed fraction. A test
 * scripts its draws with 抽, runs a drop, then reads the stores, the returned lines or the panel.
 * The draws must be queued in the order in which the table's entries take them. The manager is a
 * singleton and the stores are static, so the fixture first clears the disciples and sets the
 * sect's experience. The last tests cover old disciple ids, the merged list of obtained items and
 * the object pool.
 */
#include <deque>
#include <stdexcept>

#include "core/ui/older/object_pool.h"
#include "core/ui/older/older_lists.h"
#include "equipment/manuals/older_manual_store.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/drops/obtained_items.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/equipment/local_equipment_table.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Drops : public GameTest {
 protected:
  Drops() : 掉落(*掉落管理器::instance) {
    弟子Model::弟子List.clear();
    弟子Model::弟子魂魄List.clear();
    // Records the bounds before it looks at the queue, so 范围们 shows what was asked for even when
    // no draw is left. The bounds are not applied to the scripted number: a test has to queue
    // values that fit.
    掉落.随机整数 = [this](int min, int max) {
      范围们.push_back({min, max});
      // Throwing makes a drop that draws more often than the test foresaw fail, instead of running
      // on with a made-up number.
      if (整数们.empty()) throw std::logic_error("the test gave no more draws");
      const int r = 整数们.front();
      整数们.pop_front();
      return r;
    };
    掉落.随机分数 = [this] { return 分数; };
    资源管理器::当前门派经验 = 0;
    资源管理器::当前门派经验Max = 1000;
    harness.step();  // The panel starts closed.
  }

  // Every chance test of a stage fails with 30, passes with 29.
  void 抽(std::initializer_list<int> draws) { 整数们.insert(整数们.end(), draws); }

  掉落管理器& 掉落;
  // Draws that a drop leaves over stay here and go to the next drop of the same test, so the
  // counts have to match.
  std::deque<int> 整数们;
  std::vector<std::pair<int, int>> 范围们;
  double 分数 = 0;
};

TEST_F(Drops, TheTablesHoldTheirEventsInOrderWithTheirEntries) {
  EXPECT_EQ(掉落.奖励配置字典.size(), 73u);  // 71, and the worship streak's two.
  int 条数 = 0;
  for (const auto& [事件, 列表] : 掉落.奖励配置字典) 条数 += static_cast<int>(列表.size());
  EXPECT_EQ(条数, 256 + 4);

  EXPECT_EQ(掉落.get返回单项奖励数据("江湖副本关卡3", "弟子经验").数量, 11);
  // A known event without the named entry gives a zeroed record, while an unknown event throws, as
  // the two checks further down show.
  const auto 无 = 掉落.get返回单项奖励数据("江湖副本关卡3", "叫花鸡");
  EXPECT_EQ(无.数量, 0);
  EXPECT_EQ(无.二级ID, 0);
  EXPECT_THROW(掉落.get奖励配置("江湖副本关卡15"), std::out_of_range);
  EXPECT_THROW(掉落.get返回单项奖励数据("江湖副本关卡15", "银两"), std::out_of_range);

  std::vector<std::string> 种类;
  for (const auto& 项 : 掉落.get奖励配置("江湖副本关卡0")) 种类.push_back(项.ID);
  EXPECT_THAT(种类, ElementsAre("门派经验", "银两", "弟子经验", "装备", "武功", "弟子魂魄", "小还丹", "一级荧粉",
                                "一级玄铁", "一级蚕丝"));
  种类.clear();
  for (const auto& 项 : 掉落.get奖励配置("江湖副本关卡9")) 种类.push_back(项.ID);
  EXPECT_THAT(种类, ElementsAre("门派经验", "银两", "弟子经验", "装备", "装备碎片", "武功", "弟子魂魄", "龙虎丹"));
  EXPECT_EQ(掉落.get返回单项奖励数据("江湖副本关卡8", "九级蚕丝").二级ID, 1060036);
  EXPECT_EQ(掉落.get返回单项奖励数据("江湖副本关卡14", "金色进阶石").二级ID, 1060046);

  const auto 装备 = 掉落.get返回单项奖励数据("江湖副本关卡0", "装备");
  // Both flags are set, so this entry takes two draws when it passes: one for the chance and one
  // for the amount.
  EXPECT_TRUE(装备.是否概率 && 装备.是否范围);
  EXPECT_EQ(装备.百分比概率, 30);
  EXPECT_EQ(装备.范围数值.x, 1);
  EXPECT_EQ(装备.范围数值.y, 5);

  EXPECT_EQ(掉落.get返回单项奖励数据("财神0", "元宝").数量, 20);
  EXPECT_EQ(掉落.get返回单项奖励数据("财神6", "元宝").数量, 50000);
  EXPECT_EQ(掉落.get返回单项奖励数据("财神6", "元宝").范围数值.x, 60000);
  EXPECT_EQ(掉落.get返回单项奖励数据("40级礼包", "元宝").数量, 100);
  EXPECT_EQ(掉落.get返回单项奖励数据("35级礼包", "新手礼包").二级ID, 1060014);
  EXPECT_EQ(掉落.get返回单项奖励数据("累积签到奖励4", "叫花鸡").数量, 50);
  EXPECT_EQ(掉落.get返回单项奖励数据("血战奖励元宝2", "元宝").数量, 150);

  const auto& 金箱子 = 掉落.get奖励配置("金箱子");
  // The chest is a single entry that holds a heap of seven; which of them drops is settled at the
  // roll.
  ASSERT_EQ(金箱子.size(), 1u);
  ASSERT_TRUE(金箱子[0].是否从奖励堆掉落);
  EXPECT_EQ(金箱子[0].奖励堆->size(), 7u);
  EXPECT_EQ(金箱子[0].奖励堆->front().范围数值.x, 800);
  EXPECT_EQ(金箱子[0].奖励堆->front().范围数值.y, 800);
  EXPECT_EQ(掉落.get奖励配置("水阁秘诀匣")[0].奖励堆->back().二级ID, 1070024);

  ASSERT_EQ(掉落.闯江湖奖励字典.size(), 1u);
  EXPECT_FLOAT_EQ(掉落.闯江湖奖励字典.at(5).奖励掉落概率, 0.15f);
}

// A chance of 30 passes on draws 0 to 29; a range is drawn whole; a heap picks by the running sum of its weights.
TEST_F(Drops, TheRollDrawsInsideItsBounds) {
  const auto 装备 = 掉落.get返回单项奖励数据("江湖副本关卡0", "装备");
  // The roll may write into the entry it is given, as the heap case below shows, so it works on a
  // copy and the table stays as it was.
  掉落管理器::新单项奖励数据 项(装备);
  抽({30});
  EXPECT_EQ(掉落.掉落处理(项), 0);
  抽({29, 5});
  EXPECT_EQ(掉落.掉落处理(项), 5);
  // The failed roll asks once, for the chance. The passed one asks for the chance and then for the
  // amount from 1 to 5, which makes three requests.
  EXPECT_THAT(范围们, ElementsAre(std::pair{0, 99}, std::pair{0, 99}, std::pair{1, 5}));

  掉落管理器::新单项奖励数据 财神(掉落.get返回单项奖励数据("财神0", "元宝"));
  范围们.clear();
  抽({25});
  EXPECT_EQ(掉落.掉落处理(财神), 25);
  // This entry has a range but no chance, so its amount is the first and sole draw.
  EXPECT_THAT(范围们, ElementsAre(std::pair{25, 50}));

  struct 例 {
    int r;
    std::string ID;
    int 二级ID, 数量;
  };
  // The heap's weights add up to 70, so draws run from 0 to 69. The first item weighs 10: a draw
  // of 9 still gives silver, and 10 is the first to give equipment.
  for (const auto& [r, ID, 二级ID, 数量] :
       {例{0, "银两", 0, 800}, 例{9, "银两", 0, 800}, 例{10, "装备", 1020000, 1}, 例{45, "武功", 1050000, 1},
        例{55, "武功", 1050005, 1}, 例{69, "武功", 1050004, 1}}) {
    掉落管理器::新单项奖励数据 箱(掉落.get奖励配置("金箱子")[0]);
    范围们.clear();
    // The first number picks the item from the heap, the second is the amount drawn from that
    // item's range.
    抽({r, 数量});
    EXPECT_EQ(掉落.掉落处理(箱), 数量) << r;
    // The picked item's ID, second-level ID and amount are reported through the copy passed in.
    EXPECT_EQ(箱.ID, ID) << r;
    EXPECT_EQ(箱.二级ID, 二级ID) << r;
    EXPECT_EQ(范围们.at(0), (std::pair{0, 69}));
  }
  // The table's own heap entry is left as it was.
  EXPECT_TRUE(掉落.get奖励配置("金箱子")[0].ID.empty());
}

TEST_F(Drops, ASignInDayCreditsItsIngotsAndShowsOneLine) {
  资源管理器::元宝 = 100;
  掉落.通用掉落方法("签到奖励7", true);
  EXPECT_EQ(资源管理器::元宝, 105);
  EXPECT_THAT(掉落.面板文字(), ElementsAre("元宝+5"));
  finger.settle();
  EXPECT_EQ(finger.find("奖励行").text, "元宝+5");

  finger.tap("BTN关闭奖励");
  EXPECT_THAT(掉落.面板文字(), IsEmpty());
  EXPECT_TRUE(finger.findAll("奖励行").empty());
  // Closing the panel hands its line back to the pool under key 7 rather than destroying it.
  EXPECT_EQ(物体池::空闲数量(7), 1);

  // The next drop takes the line back from the pool.
  掉落.通用掉落方法("签到奖励8", true);
  EXPECT_EQ(物体池::空闲数量(7), 0);
  EXPECT_THAT(掉落.面板文字(), ElementsAre("元宝+5"));
}

// A stage whose every chance fails: the panel puts silver above sect experience, a list keeps the table's order.
TEST_F(Drops, AStageWithNothingDroppedShowsItsCurrenciesInEachMode) {
  资源管理器::银两 = 0;
  抽({30, 30, 30, 30, 30, 30, 30});  // Stage 0's seven chance entries.
  std::vector<std::string> 行;
  // With false and a vector, the lines go to the vector and the panel stays empty; the rewards are
  // credited in either mode.
  掉落.通用掉落方法("江湖副本关卡0", false, &行);
  EXPECT_THAT(行, ElementsAre("门派经验 +9", "银两+2000"));
  EXPECT_EQ(资源管理器::银两, 2000);
  EXPECT_THAT(掉落.面板文字(), IsEmpty());

  抽({30, 30, 30, 30, 30, 30, 30, 30});  // Stage 1 has its fragment too.
  掉落.通用掉落方法("江湖副本关卡1", true);
  EXPECT_THAT(掉落.面板文字(), ElementsAre("银两+2000", "门派经验 +9"));
  EXPECT_EQ(资源管理器::银两, 4000);
}

TEST_F(Drops, WhatDropsIsCreditedAndNamed) {
  资源管理器::等级 = 10;
  // Five short of the next level, so the 9 from the stage carries the sect from level 10 to 11 and
  // adds the suffix to its line.
  资源管理器::当前门派经验 = 资源管理器::当前门派经验Max - 5;
  const int 魂魄前 = 弟子Model::getId获取当前已有魂魄(104)->魂魄数;
  // Stage 0: equipment 3 of the range, the art, the souls, the pill; the materials fail.
  抽({0, 3, 29, 0, 10, 30, 30, 30});
  std::vector<std::string> 行;
  // Equipment takes two draws, 0 to pass and 3 for the amount. The other six chance entries take
  // one each, which uses up the eight.
  掉落.通用掉落方法("江湖副本关卡0", false, &行);
  EXPECT_THAT(行, ElementsAre("门派经验 +9等级+1", "银两+2000",
                              "获得武器:" + 所有装备Config::get装备(1020000).名字 + "×3", "获得武功:逍遥游掌×1",
                              "获得弟子魂魄:" + 弟子Model::get弟子Data(104)->名字 + "×1", "获得小还丹×1"));
  // Holds the level from before the credit, so the rise from 10 to 11 can still be told
  // afterwards.
  EXPECT_EQ(掉落.上次门派等级, 10);
  EXPECT_EQ(资源管理器::等级, 11);
  EXPECT_EQ(弟子Model::getId获取当前已有魂魄(104)->魂魄数, 魂魄前 + 1);
  // Three pieces of the same equipment are stored as separate items with unique ids of their own,
  // so id 3 exists.
  EXPECT_EQ(装备管理器::根据唯一ID返回装备id(3), 1020000);
  EXPECT_EQ(装备管理器::获得拥有装备数量(), 3);
}

// Each lined-up disciple gets the whole experience and a line of its own, with its level after the drop.
TEST_F(Drops, DiscipleExperienceGoesToEachLinedUpDiscipleWithALineEach) {
  弟子Model::add弟子(1001);
  弟子Model::add弟子(1003);
  auto& 阵容 = *阵容Model::instance;
  阵容.初始化阵容(阵容.前排阵容);
  阵容.初始化阵容(阵容.后排阵容);
  // 1003 joins the lineup in front although it was recruited second: the lines follow the front
  // row, then the back row.
  阵容.add当前阵容(1003, 0, 阵容.前排阵容);
  阵容.add当前阵容(1001, 0, 阵容.后排阵容);
  弟子Model::重置记录升级();
  const auto 名 = [](int id) { return 弟子Model::get弟子Data(id)->名字; };
  const int 经验 = 弟子Model::根据等级返回当前Max_经验(1);

  抽({30, 30, 30, 30, 30, 30, 30});
  std::vector<std::string> 行;
  掉落.通用掉落方法("江湖副本关卡0", false, &行);
  EXPECT_THAT(行, ElementsAre("门派经验 +9", "银两+2000", 名(1003) + "exp+ 8等级1", 名(1001) + "exp+ 8等级1"));
  EXPECT_EQ(弟子Model::getId获取当前已有弟子(1001)->Now_经验, 8);

  // After the first drop's 8 this brings 1001 to 8 below the maximum, not yet a new level. 1003
  // gets no such help and stays at level 1.
  弟子Model::add弟子经验值(1001, 经验 - 8 - 8);  // The next drop's 8 fills level 1.
  弟子Model::重置记录升级();
  抽({30, 30, 30, 30, 30, 30, 30});
  掉落.通用掉落方法("江湖副本关卡0", true);
  // Panel lines break after the name, and a disciple that has risen gets one more break and the
  // mark for it.
  EXPECT_THAT(掉落.面板文字(),
              ElementsAre("银两+2000", "门派经验 +9", 名(1003) + "\nexp+ 8等级1", 名(1001) + "\nexp+ 8\n等级2(升级)"));
}

TEST_F(Drops, ADiscipleFoundBySearchKeepsItsOwnNameInTheLines) {
  // The search's own table holds ids that the built-in roster lacks (3007) or names otherwise (1003).
  弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(3007));
  弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(1003));
  auto& 阵容 = *阵容Model::instance;
  阵容.初始化阵容(阵容.前排阵容);
  阵容.初始化阵容(阵容.后排阵容);
  阵容.add当前阵容(3007, 0, 阵容.前排阵容);
  // Both stand in the front row here, so the slots 0 and 1 decide the order of the lines.
  阵容.add当前阵容(1003, 1, 阵容.前排阵容);
  弟子Model::重置记录升级();

  抽({30, 30, 30, 30, 30, 30, 30});
  std::vector<std::string> 行;
  掉落.通用掉落方法("江湖副本关卡0", false, &行);
  EXPECT_THAT(行, ElementsAre("门派经验 +9", "银两+2000", "野心家exp+ 8等级1", "蟒叔exp+ 8等级1"));
}

TEST_F(Drops, AManualChestNamesItsFragmentByMode) {
  const int 前 = 秘诀管理器::Get残本数量(1070012);
  抽({70, 1});  // Item 7 of fifteen.
  std::vector<std::string> 行;
  掉落.通用掉落方法("水阁秘诀匣", false, &行);
  const auto 残本 = 秘诀Config::Get秘诀data(1070012).name残本;
  // The list line adds 残本 once more after the fragment's name; the panel line below has the name
  // alone.
  EXPECT_THAT(行, ElementsAre("获得武功秘诀残本:" + 残本 + "残本×1"));
  EXPECT_EQ(秘诀管理器::Get残本数量(1070012), 前 + 1);

  抽({70, 1});
  掉落.通用掉落方法("水阁秘诀匣", true);
  EXPECT_THAT(掉落.面板文字(), ElementsAre("获得武功秘诀残本:" + 残本 + "×1"));
}

TEST_F(Drops, AnUnknownEventRollsAndCreditsNothing) {
  资源管理器::等级 = 7;
  资源管理器::元宝 = 10;
  EXPECT_THROW(掉落.通用掉落方法("签到奖励30", true), std::out_of_range);
  EXPECT_EQ(资源管理器::元宝, 10);
  // The level is noted before the event is looked up, so it changes even though the call throws;
  // the credit and the panel come after the lookup.
  EXPECT_EQ(掉落.上次门派等级, 7);
  EXPECT_THAT(掉落.面板文字(), IsEmpty());
}

// Key 5 drops one of its two bag items below 0.15; no other key drops anything.
TEST_F(Drops, TheCampaignsExtraDropComesOnlyBelowItsChance) {
  // The table keeps the chance as a float, and 0.15f widened to double is slightly above 0.15.
  // Comparing in double would let this fraction pass.
  分数 = 0.15;
  // No draw is queued yet, so a drop that wrongly passed its chance would throw when picking an
  // item.
  掉落.闯江湖额外掉落(5);
  EXPECT_TRUE(finger.findAll("Tname").empty());
  分数 = 0.1499;
  掉落.闯江湖额外掉落(4);
  EXPECT_TRUE(finger.findAll("Tname").empty());
  抽({0});
  掉落.闯江湖额外掉落(5);
  EXPECT_EQ(finger.find("Tname").text, "垃圾武功");
  EXPECT_EQ(范围们.back(), (std::pair{0, 1}));
  抽({1});
  掉落.闯江湖额外掉落(5);
  EXPECT_EQ(finger.find("Tname").text, "破旧秘籍");
  // The second drop leaves one name on show, not one for each drop.
  EXPECT_EQ(finger.findAll("Tname").size(), 1u);
}

TEST_F(Drops, OlderDiscipleIdsFindTheirRosterIds) {
  struct 例 {
    int 旧, 新;
  };
  // Of the ids from 10001 to 10099 here, 10002, 10004 and 10009 lose 9900 and the others lose
  // 9000, as in 10083 - 9000 = 1083. Ids outside that span come back unchanged.
  for (const auto& [旧, 新] : {例{10083, 1083}, 例{10074, 1074}, 例{10001, 1001}, 例{10002, 102}, 例{10004, 104},
                               例{10009, 109}, 例{10099, 1099}, 例{9999, 9999}, 例{10100, 10100}, 例{1083, 1083}}) {
    EXPECT_EQ(弟子Model::换算旧弟子id(旧), 新) << 旧;
  }
  EXPECT_EQ(弟子Model::get弟子Data(1083)->名字, "田伯光");
  EXPECT_EQ(弟子Model::get弟子Data(1074)->名字, "仪琳");
}

TEST_F(Drops, ObtainedItemsMergeByIdAndListTheirCounts) {
  获得道具Model::清除上次获得道具List();
  获得道具Model::add获得道具UI展示(5, 2, 通用奖励类型::武器);
  获得道具Model::add获得道具UI展示(7, 1, 通用奖励类型::包裹道具);
  获得道具Model::add获得道具UI展示(5, 2, 通用奖励类型::衣服);
  ASSERT_EQ(获得道具Model::获得道具List.size(), 2u);
  EXPECT_EQ(获得道具Model::获得道具List[0].数量, 4);
  // Merging goes by id alone: the counts add up to 2 + 2 = 4, the entry keeps its place, and the
  // later kind replaces the earlier one.
  EXPECT_EQ(获得道具Model::获得道具List[0].奖励类型, 通用奖励类型::衣服);
  const auto 行 = GameMainData::通过ID获取数据("获得道具列表").value();
  ASSERT_EQ(行.size(), 2u);
  EXPECT_EQ(行[0].id, 5);
  EXPECT_THAT(行[0].字段, ElementsAre("", "", "获得：╳4"));
  EXPECT_THAT(行[1].字段, ElementsAre("", "", "获得：╳1"));
}

TEST_F(Drops, ThePoolLendsClonesAndKeepsWhatComesBackOnce) {
  const auto 根 = show(R"(Group { name: "根"; Prototype { Label { name: "模板"; shown: false } } })");
  // Key 0 is refused at registration, and a key without a template throws when a clone is asked
  // for.
  EXPECT_THROW(物体池::登记模板(0, 根.descendant("模板")), std::invalid_argument);
  EXPECT_THROW(物体池::获取物体对象(3), std::out_of_range);
  物体池::登记模板(3, 根.descendant("模板"));
  const auto 甲 = 物体池::获取物体对象(3), 乙 = 物体池::获取物体对象(3);
  EXPECT_NE(甲, 乙);
  EXPECT_TRUE(甲.shown());
  物体池::放回物体对象(3, 甲);
  // Handing a node back twice must not list it twice, or two later borrowers would get the same
  // node.
  物体池::放回物体对象(3, 甲);
  EXPECT_FALSE(甲.shown());
  EXPECT_EQ(物体池::空闲数量(3), 1);
  EXPECT_EQ(物体池::获取物体对象(3), 甲);
  EXPECT_TRUE(甲.shown());
  // Both earlier clones are out again, so the pool has to make a third.
  EXPECT_NE(物体池::获取物体对象(3), 乙);
}

}  // namespace
