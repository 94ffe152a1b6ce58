/*
 * Holds the tables of GameConfig to a few chosen rows, so that a slip in a table or in the rules
 * that fill it shows as a failed expectation. The expected values are written out as literals,
 * with the ends of a range picked wherever a rule changes. Lookups of ids without a row are
 * checked beside the ordinary ones, because the tables differ in how they answer them. No screen
 * or server takes part, and the growth row that one test adds under 7777 goes into a table shared
 * by the whole process.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/game_config.h"
#include "engine/markup.h"

namespace {

using namespace GameConfig;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The counts are exact, so adding or removing a row means changing its number here too. In a table
// looked up by key, a row lost to a repeated key would show as a count one short.
TEST(Tables, HaveAllTheirRows) {
  EXPECT_THAT(弟子config, SizeIs(131));
  EXPECT_THAT(弟子觉醒config, SizeIs(18));
  EXPECT_THAT(神器config, SizeIs(3));
  EXPECT_THAT(缘分config, SizeIs(228));
  EXPECT_THAT(弟子_缘分config, SizeIs(92));
  EXPECT_THAT(装备config, SizeIs(97));
  EXPECT_THAT(道具配置, SizeIs(275));
  EXPECT_THAT(可选择道具Dic, SizeIs(12));
  EXPECT_THAT(武林意志配置, SizeIs(27));
  EXPECT_THAT(行舟config, SizeIs(24));
}

TEST(DiscipleTable, QualityAndGrowthFollowTheId) {
  const std::tuple<int, 品质, int, int> cases[] = {
      {1041, 品质::金色, 50, 326}, {2035, 品质::紫色, 30, 125}, {2036, 品质::紫色, 20, 55},
      {3000, 品质::蓝色, 20, 55},  {5008, 品质::橙色, 50, 326}, {9103, 品质::紫色, 30, 125},
  };
  for (const auto& [id, quality, growth, slotValue] : cases) {
    // 2035 and 2036 share a quality but not their numbers, 30 and 125 against 20 and 55, so growth
    // cannot be worked out from the quality alone.
    const auto& row = get弟子元Data(id);
    EXPECT_EQ(row.品质, quality) << id;
    EXPECT_EQ(row.额外内力成长, growth) << id;
    for (const auto& slot : row.二级属性槽位()) EXPECT_EQ(slot.值, slotValue) << id;
  }
}

TEST(DiscipleTable, SlotsKeepTheirOrder) {
  using enum 二级属性;
  std::vector<二级属性> kinds;
  for (const auto& slot : get弟子元Data(3020).二级属性槽位()) kinds.push_back(slot.类型);
  // A kind may come twice in a row, as 防暴 does in the first and last slot, so the slots must not
  // be gathered into a set or a map by kind.
  EXPECT_THAT(kinds, ElementsAre(防暴, 破招, 格挡, 暴击, 命中, 防暴));
}

TEST(DiscipleTable, NamesAreColouredAndNeverFail) {
  EXPECT_EQ(获取弟子元数据_名字带颜色(2000), "<color=#DB5FFF>诸犍</color>");
  EXPECT_EQ(获取弟子元数据_名字带颜色_深色(2000), "<color=#9800C3>诸犍</color>");
  // 1053 has no row. The row lookup throws for it, while the three name functions answer 无 without
  // a colour tag, so text can be made for an id that is not in the table.
  EXPECT_THROW(get弟子元Data(1053), std::out_of_range);
  EXPECT_EQ(获取弟子元数据_名字(1053), "无");
  EXPECT_EQ(获取弟子元数据_名字带颜色(1053), "无");
  EXPECT_EQ(获取弟子元数据_名字带颜色_深色(1053), "无");
}

TEST(DiscipleTable, AGrowthRowIsKeptAndPricesEachLevel) {
  // The key goes in as text and is read back as a number. The tenth number, 100, is the price of
  // the first level, which the factors below multiply.
  添加弟子成长配置项("7777", 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 1);
  // A second row under the same key is refused, not written over the first: the row read next
  // still holds 1 to 8, not zeros.
  EXPECT_THROW(添加弟子成长配置项("7777", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), std::invalid_argument);
  const auto row = get弟子基础成长Data(7777);
  EXPECT_THAT(
      (std::array{row.初始血, row.初始攻, row.初始防, row.初始内, row.血成长, row.攻成长, row.防成长, row.内成长}),
      ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

  // The pairs stand at both ends of a step: levels 6 and 14 cost 100 * 1.5 = 150, level 15 costs
  // 350. Below the table the first factor holds and above it the last, so 999 costs as much as
  // 290. The factors do not rise throughout: 287 is cheaper than 286.
  const std::pair<int, float> factors[] = {{-1, 1},      {5, 1},       {6, 1.5},     {14, 1.5},   {15, 3.5},
                                           {20, 3.5},    {21, 6},      {23, 6},      {24, 9},     {284, 31900},
                                           {286, 32550}, {287, 32500}, {290, 33200}, {999, 33200}};
  for (const auto& [level, factor] : factors) EXPECT_EQ(弟子升级所需经验(7777, level), 100 * factor) << level;
}

TEST(DiscipleTable, BreakthroughsCostMoreSoulsUpToForty) {
  EXPECT_EQ(弟子突破魂魄需求.at(4), 90);
  EXPECT_EQ(弟子突破魂魄需求.at(5), 100);
  EXPECT_EQ(弟子突破魂魄需求.at(39), 780);
  // The last entry is 39, so code that reads the table with at must stop before 40, which would
  // throw.
  EXPECT_FALSE(弟子突破魂魄需求.contains(40));
}

TEST(BondTable, NamesAndTextsComeFromWhatIsLinked) {
  const std::array<const char*, 3> cases[] = {
      {"10001", "心月狐", "九尾狐与心月狐齐上阵，法力提高22%"}, {"10101", "狴犴", "狴犴与狻猊齐上阵，法力提高25%"},
      {"10002", "七彩混绫袍", "装备七彩混绫袍，血量提高25%"},   {"10032", "纯阳卷", "装备纯阳卷，防御提高26%"},
      {"99999", "玄天剑", "装备玄天剑，攻击提高55%"},
  };
  // The text follows the kind of link: a partner gives the owner's name and then the partner's,
  // while a piece of equipment or an art gives 装备 and its name. The bond itself is named after the
  // partner, piece or art.
  for (const auto& [key, name, text] : cases) {
    EXPECT_EQ(缘分config.at(key).缘分名字, name);
    EXPECT_EQ(缘分config.at(key).缘分描述, text);
  }
}

TEST(BondTable, OnlyADiscipleWithAFirstBondHasSlots) {
  // A bond's key is the disciple's id followed by the number of the slot, so 10001 is the first
  // bond of 1000. A slot without a bond holds "0".
  EXPECT_THAT(弟子_缘分config.at(1000).缘分ID, ElementsAre("10001", "10002", "10003", "10004", "10005", "10006", "0"));
  EXPECT_FALSE(缘分config.contains("10361"));
  EXPECT_TRUE(缘分config.contains("10362"));
  // One bond of 1036 exists, but not its first, 10361, and that is enough to leave the disciple
  // without a row of slots.
  EXPECT_FALSE(弟子_缘分config.contains(1036));
}

TEST(BondTable, ListsWhoGainsFromAnArtOrAPieceOfEquipment) {
  // 1036 is found here although it has no row in 弟子_缘分config, so this search cannot rest on that
  // table alone.
  EXPECT_THAT(get装备可激活弟子缘分list(1203), ElementsAre(1000, 1010, 1011, 1015, 1036));
  // 1000 is also a partner's id.
  EXPECT_THAT(get装备可激活弟子缘分list(1000), ElementsAre(1016, 9999));
  // The same number can be an art and a piece of equipment. The two searches must keep the kinds
  // apart, and one that finds nobody gives an empty list.
  EXPECT_THAT(get武功可激活弟子缘分list(4), ElementsAre(1000));
  EXPECT_THAT(get装备可激活弟子缘分list(4), IsEmpty());
}

TEST(EquipmentTable, TypeAndQualityFollowTheId) {
  const std::tuple<int, const char*, 装备类型, 品质> cases[] = {
      {1000, "玄天剑", 装备类型::武器, 品质::金色},
      {2205, "天兵制服", 装备类型::衣服, 品质::紫色},
      {3505, "翠玉环", 装备类型::饰品, 品质::蓝色},
      {1001, "无", 装备类型::武器, 品质::蓝色},
  };
  // In these rows the thousands digit goes with the type: 1 for weapons, 2 for clothes, 3 for
  // ornaments. 1001 answers with the name 无 and does not throw, unlike get弟子元Data for 1053.
  for (const auto& [id, name, type, quality] : cases) {
    const auto& row = get装备元Data(id);
    EXPECT_EQ(std::tie(row.名字, row.类型, row.品质), std::tie(name, type, quality)) << id;
  }
}

TEST(ItemTable, AnIdIsAPosition) {
  // Rows are found by index, so one put in the middle would shift the ids of all that follow.
  for (int id = 0; id < std::ssize(道具配置); ++id) EXPECT_EQ(get道具元Data(id).总序号, id);
  EXPECT_THROW(get道具元Data(-1), std::out_of_range);
  // 275 is the size of the table and so the first id past its end.
  EXPECT_THROW(获取道具名字带颜色(275), std::out_of_range);
}

TEST(ItemTable, OnlyPearlsAndArtifactFragmentsAreColoured) {
  EXPECT_EQ(获取道具名字带颜色(168), "<color=#FFFFFF>风灵珠(白)</color>");
  EXPECT_EQ(获取道具名字带颜色(169), "<color=#00D211>地灵珠(绿)</color>");
  EXPECT_EQ(获取道具名字带颜色(188), "<color=#FF0000>风灵珠(红)</color>");
  EXPECT_EQ(获取道具名字带颜色(197), "<color=#FFFFFF>无用礼盒</color>");
  EXPECT_EQ(获取道具名字带颜色(225), "<color=#FF8400>神农鼎碎片</color>");
}

TEST(Quality, ANameWithoutAColourShowsNoTag) {
  EXPECT_EQ(通过品质获取颜色参数(品质::橙色), "");
  EXPECT_EQ(通过真气品质获取品质名字(-1), "");
  EXPECT_EQ(通过真气品质获取颜色参数(4), "");
  // One run with the bare name means that no piece of a tag is left over for the player to read.
  EXPECT_THAT(engine::parseMarkup(获取弟子元数据_名字带颜色(5000)), ElementsAre(engine::Run{"天狐", {}, false}));
  EXPECT_EQ(engine::withoutMarkup(获取道具名字带颜色(196)), "风灵珠(赤)");
}

TEST(VipTitle, TakesTheNearestTitleInItsColour) {
  const std::pair<int, const char*> cases[] = {
      {-3, "<color=#FFFFFF>练气</color>"}, {2, "<color=#FFFFFF>筑基</color>"},  {3, "<color=#37FF00>金丹</color>"},
      {8, "<color=#64B2FF>渡劫</color>"},  {9, "<color=#DB5FFF>大乘</color>"},  {11, "<color=#FFF700>仙王</color>"},
      {12, "<color=#FF7A00>天尊</color>"}, {13, "<color=#FF2D00>混元</color>"}, {20, "<color=#FFFFFF>永恒</color>"},
  };
  // Levels beyond either end take the title at that end: -3 gives 练气 and 20 gives 永恒.
  for (const auto& [level, title] : cases) EXPECT_EQ(通过vip等级获取称号(level), title);
}

TEST(RobotNames, AreDistinctAndFitARankingRow) {
  // A set drops repeated names, so a duplicate would bring the count below 1500.
  EXPECT_THAT(std::set(论剑机器人名字.begin(), 论剑机器人名字.end()), SizeIs(1500));
  for (const auto& name : 论剑机器人名字)
    EXPECT_THAT(engine::characters(name), SizeIs(testing::AllOf(testing::Ge(2), testing::Le(6)))) << name;
}

TEST(MinorTables, ChestsMasteryAndBoatTrips) {
  EXPECT_THAT(可选择道具Dic.at(201), ElementsAre(奖励展示Data(19, 1053, 1), 奖励展示Data(19, 1033, 1)));
  const auto& set = 武林意志配置.at(9);
  EXPECT_THAT((std::array{set.血加成, set.攻加成, set.防加成, set.内加成}), ElementsAre(600, 120, 30, 60));
  EXPECT_EQ(高人传授元数据.at(9).所需女儿红, 2);
  // The soul's id is not always the number in the key: "1064" leads to 1045, "1012" to itself.
  EXPECT_EQ(get行舟魂魄id("1064"), 1045);
  EXPECT_EQ(get行舟魂魄id("1012"), 1012);
}

}  // namespace
