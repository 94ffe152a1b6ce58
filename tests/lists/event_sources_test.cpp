/*
 * Feeds hex replies to the event lists and checks the rows they produce. A reply opens with a
 * success byte, its numbers are little-endian, and load returns the rows parsed from it. Numbers
 * that belong to a whole list land in statics, so they outlast the call that read them.
 */
#include <gmock/gmock.h>

#include "activities/achievements/achievement_table.h"
#include "alliance/alliance_store.h"
#include "campaign/tower/tower_table.h"
#include "core/ui/source_registry.h"
#include "engine/markup.h"
#include "lists/achievement_source.h"
#include "lists/events/alliance_guess_source.h"
#include "lists/events/carnival_task_source.h"
#include "lists/events/fragment_workshop_source.h"
#include "lists/tower/tower_ranking_source.h"
#include "shell/player/resources.h"
#include "support/source_rows.h"

namespace {

using namespace testing;

TEST(EventSources, ClaimableAchievementsComeFirst) {
  成就数据::成就配置[2] = {成就数据::成就类型::通关澜墟, {1}, {{}}};
  // The two records ending in 01, ids 2 and 4, move to the front, with 4 ahead although it came
  // later. The others keep the order of the reply: 1, 0, 200.
  const auto rows = load<成就系统数据>("01 0500  010000 020101 00c800 040001 c80000");
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->成就ID);
  EXPECT_THAT(ids, ElementsAre(4, 2, 1, 0, 200));
  EXPECT_THAT(rows.at(1)->成就内容(), MatchesRegex("澜墟通关[^0-9]+"));
  EXPECT_TRUE(rows.at(3)->已完成开关());
  EXPECT_THAT(rows.at(3)->成就内容(), StartsWith("训练师等级到达"));
  EXPECT_EQ(rows.at(4)->成就标题() + rows.at(4)->成就内容() + rows.at(4)->奖励内容(), "");
}

TEST(EventSources, TheRankingFindsThePlayerAndShowsNamesLiterally) {
  资源管理器::门派名字 = "<b>a</b>";
  // The second record's eight name bytes spell the sect name set above, so the player's place
  // comes out as 2.
  const auto rows = load<血战排行榜数据>(
      "01 02  00 d2 2c01 02 ec03 00 0100000000000000  08 3c623e613c2f623e 05 0900 00 ec03 03 0700000001000000");
  EXPECT_EQ(血战Data::昨日排行, 2);
  EXPECT_EQ(shown(rows.at(0), "T最高闯关数") + shown(rows.at(0), "T难度") + shown(rows.at(0), "称号"),
            "最高闯关：210(贰)");
  EXPECT_EQ(shown(rows.at(1), "门派名字"), "<b>a</b>");
  EXPECT_EQ(rows.at(1)->门派ID, 0x100000007);
}

TEST(EventSources, TheBackedAllianceIsMarked) {
  // The header names alliance 8 as the backed one. Alliance 7, with 2c010000 or 300 supporters,
  // therefore still offers its button.
  const auto rows = load<联盟16强数据>("01 08000000 0200  07000000 00 03 2c010000  08000000 03 e99d92 05 01000000");
  EXPECT_TRUE(rows.at(0)->支持按钮显示());
  EXPECT_EQ(shown(rows.at(0), "T支持人数"), "支持人数:300");
  EXPECT_TRUE(rows.at(1)->已支持按钮显示());
  EXPECT_EQ(rows.at(1)->联盟名字, "青");
}

TEST(EventSources, AWorkshopOfferGoesByItsKind) {
  // No record count is sent: six offers of six bytes follow the header. The fifth byte of an offer
  // is its kind, so 01 gives 2 for 3, and 04 costs 150.
  const auto rows = load<碎片坊数据>(
      "01 01 02 03000000 04 02 05  010002000100 010002000401 010002000000 010002000900 010002000600 010002000300");
  EXPECT_FALSE(碎片坊数据::玲珑王猜拳开启状态);
  EXPECT_EQ(碎片坊数据::杠杆, 5);
  const auto terms = [&](int i) {
    return std::tuple(rows.at(i)->兑换数量(), rows.at(i)->需求数量(), rows.at(i)->需求元宝(), rows.at(i)->元宝开关());
  };
  EXPECT_THAT(terms(0), FieldsAre(2, 3, 0, false));
  EXPECT_THAT(terms(1), FieldsAre(1, 1, 150, true));
  EXPECT_THAT(terms(2), FieldsAre(0, 0, 0, false));
  EXPECT_THAT(terms(3), FieldsAre(0, 0, 0, true));
  EXPECT_EQ(shown(rows.at(1), "T购买文字"), "已兑换");
}

// A reply cut short inside its rows leaves the numbers ahead of them, and the rows, as they were.
TEST(EventSources, AShortReplyKeepsTheNumbersAheadOfTheRows) {
  load<联盟16强数据>("01 08000000 0100  08000000 03 e99d92 05 01000000");
  EXPECT_THROW(load<联盟16强数据>("01 09000000 0100  09000000 03 e99d"), std::exception);
  EXPECT_EQ(联盟Data::竞猜联盟ID, 8);
  EXPECT_EQ(GameMainData::所有行<联盟16强数据>().at(0)->联盟ID, 8);

  const std::string offers = "010002000100 010002000401 010002000000 010002000900 010002000600 010002000300";
  load<碎片坊数据>("01 01 02 03000000 04 02 05 " + offers);
  // Nineteen characters hold the first offer and three bytes of the second. The 7s in the header
  // differ from the stored numbers, so an early write would show.
  EXPECT_THROW(load<碎片坊数据>("01 07 07 07000000 07 01 07 " + offers.substr(0, 19)), std::exception);
  EXPECT_EQ(std::tuple(碎片坊数据::今日已免费刷新次数, 碎片坊数据::碎片坊增加免费次数, 碎片坊数据::元宝刷新次数,
                       碎片坊数据::怒气值, 碎片坊数据::玲珑王猜拳开启状态, 碎片坊数据::杠杆),
            std::tuple(1, 2, 3, 4, false, 5));
  EXPECT_EQ(GameMainData::所有行<碎片坊数据>().size(), 6U);
}

TEST(EventSources, CarnivalTasksCompareWithTheCountsBehindThem) {
  // The counts behind the rows are picked by kind: kind 2 finds 0x50, which is 80 and is capped to
  // 50/50, while kind 3 finds 4 of the 5 it needs.
  const auto rows = load<狂欢活跃有礼数据>(
      "01 0300  02 3200 02 100b0003000000 030000d0070000  03 0500 00  09 0000 00  00 01 00"
      "01000000 02000000 50000000 04000000");
  EXPECT_EQ(rows.at(0)->T任务名字() + rows.at(0)->T任务进度(), "消耗精力50点50/50");
  EXPECT_THAT(shown(rows.at(0), "T奖励内容"), MatchesRegex(".+秘诀、.+2000个"));
  EXPECT_FALSE(rows.at(1)->任务是否达标());
  EXPECT_TRUE(rows.at(1)->领取按钮开关());
  EXPECT_TRUE(rows.at(2)->不领取按钮开关());
}

}  // namespace
