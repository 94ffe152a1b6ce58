/*
 * Checks the rules of disciple records, grades and stores that work without a server. Tests put
 * disciples into the store of their grade with own and growth rows into the table with setGrowth,
 * then call a rule and compare the outcome. The stores, the lineup and the growth table are
 * globals, and the tests count on finding them fresh: one expects 金甲 to have no growth row,
 * although another sets it.
 */
#include <gmock/gmock.h>

#include "battle/lineup/lineup_store.h"
#include "data/disciple_table.h"
#include "disciples/disciple_grades.h"
#include "disciples/fame/fame_table.h"

namespace {

using namespace 新弟子数据C;
using testing::ElementsAre;

constexpr int 金甲 = 1000, 金乙 = 1001, 金丙 = 1004, 紫 = 2015, 蓝 = 3009;

// Gives back the record that the store holds, not the one passed in, so a test can go on changing
// it.
弟子newData& own(int id, int level = 1) {
  所属品级(id).收录(弟子newData({.唯一ID = id, .弟子等级 = level}));
  return 已拥有弟子(id);
}

void setGrowth(int id, const 弟子成长数据& growth) { GameConfig::弟子成长config[std::to_string(id)] = growth; }

std::vector<int> ids(const auto& rows) {
  std::vector<int> found;
  for (const auto& row : rows) found.push_back(row->唯一ID);
  return found;
}

TEST(DiscipleRecord, NamesTheAcupointsAroundTheCurrentOne) {
  using Case = std::tuple<int, int, std::string, std::string, std::string>;
  // The cases are the two ends: with nothing opened there is only a next point, and at point 30 of
  // meridian 7 there is none. Meridians run from 0 to 7, so -1 and 8 below are just outside.
  const Case cases[] = {{0, 0, "", "", "会阴穴"}, {0, 1, "", "会阴穴", "曲骨穴"}, {7, 30, "腰俞穴", "冲阳穴", ""}};
  弟子newData 弟子;
  for (const auto& [meridian, opened, before, current, next] : cases) {
    弟子.已经激活小经脉num = meridian;
    弟子.当前已经激活穴位num = opened;
    EXPECT_THAT((std::array{弟子.上个激活的穴位名(), 弟子.已经激活穴位名(), 弟子.下个激活的穴位名()}),
                ElementsAre(before, current, next));
  }
  for (const int meridian : {-1, 8}) {
    弟子.已经激活小经脉num = meridian;
    EXPECT_EQ(弟子.当前已经激活小经脉名称(), "未知脉");
  }
}

TEST(DiscipleRecord, PricesSeclusion) {
  const std::tuple<int, int, const char*> cases[] = {{金甲, 0, "1"}, {金甲, 20, "16"}, {1025, 2, "0"}, {1025, 3, "8"}};
  for (const auto& [id, level, scrolls] : cases) {
    弟子newData 弟子({.唯一ID = id});
    弟子.闭关等级 = level;
    EXPECT_EQ(弟子.property("T所需闭关卷轴").text(), scrolls);
  }
}

TEST(DiscipleRecord, SumsTheFruitsEatenByStat) {
  弟子newData 弟子;
  // Amounts multiply the value of a fruit: two of 506 give 1100, so one gives 550. The five of 999
  // add to none of the sums.
  弟子.服丹字典 = {{"101", 2}, {"105", 1}, {"301", 3}, {"505", 1}, {"506", 2}, {"999", 5}};
  EXPECT_THAT((std::array{弟子.服丹攻击(), 弟子.服丹内力(), 弟子.服丹血量(), 弟子.服丹格挡(), 弟子.服丹破招()}),
              ElementsAre(1200, 300, 0, 560, 1100));
  EXPECT_EQ(丹药元数据C::血量丹药字典().size(), 6);
  EXPECT_EQ(丹药元数据C::二级丹药字典().begin()->second.丹药名字, "乾坤果");
}

TEST(DiscipleRules, GradeGrowthByItsSum) {
  const std::pair<float, const char*> cases[] = {{16.99f, "B-"}, {17, "B"},  {19, "B+"}, {26.9f, "A-"},
                                                 {27, "A+"},     {30, "S-"}, {34, "S"},  {37, "S+"}};
  for (const auto& [sum, grade] : cases) {
    // The other three growths make 7, so the total is exactly sum. A grade begins at its bound: 17
    // is already B.
    setGrowth(金甲, {.血成长 = 1, .攻成长 = sum - 7, .防成长 = 2, .内成长 = 4});
    EXPECT_EQ(获取弟子成长评级(金甲), grade) << sum;
  }
}

TEST(DiscipleRules, CapMartialStudyByRealm) {
  EXPECT_EQ(根据境界获取攻上限(金甲, 0), 0);  // There is no growth row yet, and none is asked for.
  setGrowth(金甲, {.攻成长 = 1.25f, .防成长 = 1.01f});
  // At realm 3 the cap is 100 times the growth of 1.25, at realm 9 it is 300 times.
  EXPECT_EQ(根据境界获取攻上限(金甲, 3), 125);
  EXPECT_EQ(根据境界获取攻上限(金甲, 9), 375);
  EXPECT_EQ(根据境界获取防上限(金甲, 1), 21);
}

TEST(DiscipleRules, PredictTheLevelThatExperienceBrings) {
  setGrowth(金甲, {.一级升级经验 = 100});
  // Level 5 costs 100 and level 6 costs 150. 50 + 199 = 249 pays the first and leaves 149, one
  // short; with 200 both are paid, which gives level 7.
  EXPECT_EQ(弟子传功后预计等级(金甲, 5, 50, 199), 6);
  EXPECT_EQ(弟子传功后预计等级(金甲, 5, 50, 200), 7);
  // Without a price per level the level stays as it is, where free levels would have no end.
  setGrowth(金甲, {});
  EXPECT_EQ(弟子传功后预计等级(金甲, 5, 50, 200), 5);
}

TEST(DiscipleStore, SortsLinedUpFirstThenByQualityThenByLevel) {
  own(蓝, 99);
  own(金甲, 40);
  own(金乙, 60);
  own(紫, 5);
  阵容数据::阴七星ID数组.at(2) = 紫;
  弟子列表排序方法();
  // 紫 leads at level 5 because it is lined up. 蓝 comes last in spite of level 99, as quality
  // counts before level.
  EXPECT_THAT(ids(弟子列表), ElementsAre(紫, 金乙, 金甲, 蓝));
  EXPECT_THAT(ids(甲弟子列表), ElementsAre(金乙, 金甲));
  // The argument is a position: with four disciples, 4 is just past the end and gives null, as
  // does -1.
  EXPECT_EQ(根据ID获取弟子(4), nullptr);
  EXPECT_EQ(根据ID获取弟子(-1), nullptr);
}

TEST(DiscipleStore, OffersLifeExtensionAndRebirthToGoldDisciplesOfTheLevel) {
  own(金甲, 69);
  own(金乙, 180);
  own(金丙, 200).天池转生状态 = 1;
  own(紫, 200);
  EXPECT_THAT(ids(续命弟子列表()), ElementsAre(金乙, 金丙));
  // 金丙 is left out because its rebirth is already marked, and 紫 because it is not gold.
  EXPECT_THAT(ids(天池转生弟子列表()), ElementsAre(金乙));
}

TEST(DiscipleStore, KeepsSoulsInOrderAndNeverBelowZero) {
  auto& 弟子 = own(金甲);
  增加弟子魂魄(金甲, 3);
  增加弟子魂魄(紫, 15);
  更新弟子魂魄(金乙, 12);
  // 金甲 comes last although it is gold: it is already owned, and its souls follow those of
  // disciples still to be recruited.
  EXPECT_THAT(ids(弟子魂魄列表), ElementsAre(金乙, 紫, 金甲));
  EXPECT_EQ(根据序号获取弟子魂魄(0)->T招募还差(), "还差18可招募");
  EXPECT_TRUE(根据序号获取弟子魂魄(1)->招募按钮开关());
  EXPECT_TRUE(是否有红点());
  弟子.突破数 = 6;
  EXPECT_FALSE(是否有红点());

  // Spending 5 of 3 removes the stack instead of leaving -2, and setting a stack to 0 removes it
  // too.
  消耗弟子魂魄(金甲, 5);
  消耗弟子魂魄(紫, 5);
  更新弟子魂魄(金乙, 0);
  EXPECT_THAT(ids(弟子魂魄列表), ElementsAre(紫));
  EXPECT_EQ(查询弟子魂魄数量byID(金甲), 0);
  EXPECT_EQ(查询弟子魂魄数量byID(紫), 10);
}

TEST(DiscipleStore, CultivationOutdatesTheLineupOnlyForItsMembers) {
  own(金甲).弟子剩余潜力 = 50;
  弟子修改属性相关(金甲, 1, 2, 3, 4, 7);
  EXPECT_EQ(已拥有弟子(金甲).弟子剩余潜力, 7);
  // The change is stored either way, but the lineup's data is marked for reading again only once
  // 金甲 stands in it.
  EXPECT_FALSE(阵容数据::需要重新读取面板数据);
  阵容数据::阵容ID数组.at(0) = 金甲;
  弟子修改属性相关(金甲, 1, 2, 3, 4, 7);
  EXPECT_TRUE(阵容数据::需要重新读取面板数据 && 阵容数据::需要重新读取阳七星数据);
}

TEST(DiscipleStore, AResetKeepsBaseStatsAndSeniority) {
  auto& 弟子 = own(蓝, 80);
  弟子.基础攻 = 弟子.武学攻 = 500;
  弟子.资历 = 弟子.天赋武功等级 = 弟子.经脉加破招 = 弟子.声望星级 = 弟子.觉醒重数 = 3;
  弟子.服丹字典 = {{"101", 2}};
  弟子散功(蓝);
  // The two levels go back to 1, not 0, while what was trained or eaten drops to 0.
  const std::pair<const char*, int> expected[] = {{"基础攻", 500},     {"资历", 3},     {"弟子等级", 1},
                                                  {"天赋武功等级", 1}, {"武学攻", 0},   {"经脉加破招", 0},
                                                  {"声望星级", 0},     {"觉醒重数", 0}, {"服丹攻击", 0}};
  for (const auto& [name, value] : expected) EXPECT_EQ(弟子.property(name).integer(), value) << name;
}

TEST(FameTable, FollowsItsRulesUpToTheLastColourOfPearl) {
  const auto& steps = 声望数据::所需灵珠配置表;
  EXPECT_EQ(steps.size(), 80);
  EXPECT_THAT(steps.at(0), testing::FieldsAre(ElementsAre(165, 166), 4, 0, 10000, 0, 0, 0, 0));
  EXPECT_THAT(steps.at(34),
              testing::FieldsAre(ElementsAre(177, 182, 179, 180), 406, 15, 2600000, 1345, 295, 1345, 295));
  EXPECT_THAT(steps.at(79),
              testing::FieldsAre(ElementsAre(193, 194, 195, 196), 3321, 115, 8000000, 4452, 4402, 4452, 4402));
}

}  // namespace
