/*
 * Pins the campaign's static tables and their lookups to fixed points, sizes and rules that hold
 * from entry to entry. The loops over whole tables catch a bad row anywhere, while the chosen
 * cases guard the edges, such as a chapter past the last experience value or a stage without a
 * drop.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "campaign/board/board_table.h"
#include "campaign/main/chapter_table.h"
#include "campaign/main/drop_table.h"
#include "campaign/main/monster_table.h"
#include "campaign/tower/tower_table.h"
#include "data/game_config.h"
#include "data/mountain_table.h"

namespace {

using namespace 主线副本Config;
using testing::ElementsAre;
using testing::SizeIs;

TEST(Chapters, ExperienceMeetsItsFixedPointsAndStopsAtTheLast) {
  // Each case is chapter, zero-based stage and experience; chapter 31 gives the same 18501 as
  // chapter 22 at stage 24.
  const std::array<int, 3> cases[] = {{1, 0, 35},     {1, 8, 46},      {2, 0, 40},     {4, 0, 51},
                                      {8, 14, 144},   {14, 0, 833},    {14, 23, 1147}, {14, 24, 1376},
                                      {22, 0, 13437}, {22, 24, 18501}, {31, 24, 18501}};
  for (const auto& [副本, 关卡, 经验] : cases) EXPECT_EQ(获取关卡经验值(副本, 关卡), 经验) << 副本 << "/" << 关卡;
}

TEST(Chapters, ExperienceNeverFallsWithinAChapter) {
  for (const auto& [id, 副本] : 江湖配置) {
    for (int 关卡 = 1; 关卡 < 副本.关卡数(); ++关卡)
      EXPECT_GE(获取关卡经验值(id, 关卡), 获取关卡经验值(id, 关卡 - 1)) << id << "/" << 关卡;
  }
}

TEST(Chapters, OnlyElitesAndBossesDrop) {
  EXPECT_EQ(获取关卡掉落物ID(1, 0), std::nullopt);
  EXPECT_EQ(获取关卡掉落物ID(3, 7), 4);
  EXPECT_THAT(精英掉落物配置.at(获取关卡掉落物ID(1, 8).value()).list,
              ElementsAre(奖励展示Data{奖励类型::装备碎片, 3001, 1}));
  // An elite stage beyond the chapter's list of drops.
  EXPECT_EQ(判断关卡是否为精英关卡(13, 23), 4);
  EXPECT_EQ(获取关卡掉落物ID(13, 23), std::nullopt);
}

TEST(Chapters, FirstClearsPayInHearts) {
  EXPECT_THAT(区服首通奖励配置, SizeIs(21));
  EXPECT_THAT(区服首通奖励配置.at(20), ElementsAre(奖励展示Data{奖励类型::道具, 60, 8}));
  // With 21 entries, a valid at(21) means that the keys are not zero-based positions.
  EXPECT_THAT(区服首通奖励配置.at(21), ElementsAre(奖励展示Data{奖励类型::道具, 30, 8}));
}

TEST(Monsters, AreKnownDisciplesWhoseLevelsNeverFallWithinAChapter) {
  EXPECT_THAT(副本怪物配置, SizeIs(452));
  for (const auto& [key, 关卡] : 副本怪物配置) {
    // 0 marks an empty place in the line-up, so it is exempt from the disciple lookup.
    for (const int id : 关卡.怪物ID) EXPECT_TRUE(id == 0 || GameConfig::弟子config.contains(id)) << key;
    // Keys are chapter * 100 + stage: 101 is compared with 100, and stage 0 only with level 1. A
    // gap in a chapter's stages makes at(key - 1) throw.
    EXPECT_GE(关卡.等级, key % 100 == 0 ? 1 : 副本怪物配置.at(key - 1).等级) << key;
    EXPECT_GT(获取关卡头像ID(key), 0) << key;
  }
  EXPECT_EQ(获取关卡头像ID(100), 3014);
  EXPECT_THROW(获取关卡头像ID(2300), std::out_of_range);
}

TEST(Monsters, MostStagesAreFullAndFewKindsAreGold) {
  std::set<int> kinds;
  int fullStages = 0;
  for (const auto& [key, 关卡] : 副本怪物配置) {
    kinds.insert(关卡.怪物ID.begin(), 关卡.怪物ID.end());
    fullStages += std::ranges::count(关卡.怪物ID, 0) == 0;
  }
  // Empty places were collected too and must go before the kinds are counted.
  kinds.erase(0);
  EXPECT_THAT(kinds, SizeIs(81));
  EXPECT_EQ(fullStages, 424);
}

TEST(Board, EveryMapHasItsMonsters) {
  const std::pair<int, int> cases[] = {{1, 2008}, {2, 2007}, {9, 2006}, {10, 2008}};
  for (const auto& [地图, 怪物] : cases) {
    // The map's first entry is itself a key of the line-up table, so a dangling key throws here.
    EXPECT_EQ(主副本Config::怪物对阵字典.at(主副本Config::地图怪物字典.at(地图).at(0)).at(1), 怪物);
    EXPECT_EQ(主副本Config::格子名字(主副本Config::主副本地图配置.at(地图).at(20)), "Boss");
  }
}

TEST(Tower, MediumTeamsAndLevelsFollowTheirRules) {
  using namespace 血战Data;
  EXPECT_THAT(血战对阵字典_2星, SizeIs(20));
  EXPECT_THAT(血战对阵字典_2星.at(0), ElementsAre(1004, 1021, 2029, 1011, 3035, 2015));
  EXPECT_TRUE(std::ranges::is_sorted(血战关数与敌方等级对应关系_天磅));
  EXPECT_EQ(血战关数与敌方等级对应关系_地磅.back(), 18653);
}

TEST(Mountains, NameTheirGuards) {
  EXPECT_EQ(GameConfig::获取弟子元数据_名字(40000), "不周山守卫");
  EXPECT_EQ(GameConfig::获取弟子元数据_名字(40129), "皇人山守卫");
}

TEST(Mountains, GridsFollowTheirRules) {
  const auto& 各山 = 新版名山Config::名山配置;
  // ASSERT stops the test before the at() calls below can throw on a short table.
  ASSERT_THAT(各山, SizeIs(65));
  const std::array<int, 4> cases[] = {{0, 0, 0, 1}, {3, 8, 3, 1}, {32, 5, 0, 2}, {40, 5, 0, 3}, {41, 1, 0, 3}};
  for (const auto& [序号, 起点, 宝箱, 第八格胜场] : cases) {
    const auto& 山 = 各山.at(序号);
    EXPECT_EQ(std::tuple(山.初始解锁位置, 山.宝箱位置, 山.各位置解锁所需.at(7)), std::tuple(起点, 宝箱, 第八格胜场));
  }
}

}  // namespace
