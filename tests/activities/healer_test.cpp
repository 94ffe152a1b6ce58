/*
 * Checks the healer's rules as plain arithmetic, then how its state is read from replies. The
 * rules need no server, so they run without the game fixture. The reply tests begin from known
 * values and expect them unchanged when a field is incomplete.
 */
#include "activities/healer/healer_screen.h"
#include "engine/codecs.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using Healer = GameTest;

struct 经验例 {
  int 等级, 天外蝶, 经验;
};

TEST(HealerRules, ExperienceIsReckonedInSinglePrecision) {
  蝶谷医圣C 蝶谷;
  for (const auto& [等级, 天外蝶, 经验] :
       {经验例{0, 0, 10150}, 经验例{2, 0, 11164}, 经验例{10, 3, 69641}, 经验例{1, 4, 58957}, 经验例{17, 6, 206501}}) {
    蝶谷.熟络度等级 = 等级;
    EXPECT_EQ(蝶谷.根据熟络度等级算出新的指点经验(天外蝶), 经验) << 等级 << " " << 天外蝶;
  }
}

TEST(HealerRules, AWovenNetCostsFiveMoreEveryFourAndFamiliarityRisesALevelAtATime) {
  蝶谷医圣C 蝶谷;
  // The price is 5 plus 5 for every four weavings done: 3 still costs 5, 4 costs 10, and 12 costs
  // 20.
  for (const auto& [次数, 价格] : {std::pair{0, 5}, {3, 5}, {4, 10}, {12, 20}}) {
    蝶谷.今日元宝改运次数 = 次数;
    EXPECT_EQ(蝶谷.获取改运所需元宝(), 价格);
  }

  // Level 0 ends at 50, so 48 + 5 leaves 3. Level 1 ends at 70, so 3 + 200 leaves 133.
  蝶谷.熟络度经验 = 48;
  蝶谷.获取熟络度经验(5);
  EXPECT_EQ(std::pair(蝶谷.熟络度等级, 蝶谷.熟络度经验), std::pair(1, 3));
  蝶谷.获取熟络度经验(200);  // Past two limits, but one level a call.
  EXPECT_EQ(std::pair(蝶谷.熟络度等级, 蝶谷.熟络度经验), std::pair(2, 133));
  蝶谷.熟络度等级 = 30;  // Beyond the table, its last entry.
  EXPECT_EQ(蝶谷.熟络度经验上限(), 66270);

  EXPECT_EQ(蝶谷医圣C::根据图案id获得名字(6), "<color=#D66DFF>天外蝶</color>");
  EXPECT_EQ(蝶谷医圣C::根据图案id获得名字(7), "");
}

TEST_F(Healer, TheStateIsReadWholeOrNotAtAll) {
  蝶谷医圣C 蝶谷;
  // Three of the six patterns are 6, which is what 天外蝶数量 counts.
  const auto 完整 = engine::fromHex("01 02 05 0300 30000000 64000000 010206060603 01 0900");
  ASSERT_TRUE(蝶谷.获取蝶谷医圣信息返回处理(Reply(完整)));
  EXPECT_EQ(蝶谷.今日抛掷次数, 2);
  EXPECT_EQ(蝶谷.免费改运次数, 5);
  EXPECT_EQ(蝶谷.熟络度等级, 3);
  EXPECT_EQ(蝶谷.熟络度经验, 48);
  EXPECT_EQ(蝶谷.善恶值, 100);
  EXPECT_EQ(蝶谷.位置图案Ary, (std::array{1, 2, 6, 6, 6, 3}));
  EXPECT_EQ(蝶谷.天外蝶数量(), 3);
  EXPECT_TRUE(蝶谷.蝶谷结果未确认状态);
  EXPECT_EQ(蝶谷.今日元宝改运次数, 9);

  // Cut in its last field: nothing of it is kept.
  EXPECT_ANY_THROW(
      蝶谷.获取蝶谷医圣信息返回处理(Reply(engine::fromHex("01 04 00 0100 00000000 00000000 000000000000 00 00"))));
  EXPECT_EQ(蝶谷.今日抛掷次数, 2);
  EXPECT_TRUE(蝶谷.蝶谷结果未确认状态);
  EXPECT_FALSE(蝶谷.获取蝶谷医圣信息返回处理(Reply(engine::fromHex("00"))));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(蝶谷.善恶值, 100);
}

// A cast or a weaving cut short keeps the catch, the counts, the currencies and the familiarity as they were.
TEST_F(Healer, ACutCastOrWeavingChangesNothing) {
  蝶谷医圣C 蝶谷;
  蝶谷.位置图案Ary = {1, 2, 3, 4, 5, 1};
  蝶谷.免费改运次数 = 2;
  // Two short of the first limit, so even a small gain booked too early would show as a new level.
  蝶谷.熟络度经验 = 48;
  资源管理器::元宝 = 7;
  资源管理器::金叶子 = 9;
  // Five patterns where six are needed. The weaving below has all six and further fields, but
  // still ends too soon.
  EXPECT_ANY_THROW(蝶谷.抛掷返回处理(Reply(engine::fromHex("01 0606060606"))));
  EXPECT_ANY_THROW(蝶谷.改运返回处理(Reply(engine::fromHex("01 060606060606 01000000 02000000 0300"))));
  EXPECT_EQ(蝶谷.今日抛掷次数, 0);
  EXPECT_EQ(蝶谷.位置图案Ary, (std::array{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(蝶谷.免费改运次数, 2);
  EXPECT_EQ(std::pair(蝶谷.熟络度等级, 蝶谷.熟络度经验), std::pair(0, 48));
  EXPECT_EQ(std::pair(资源管理器::元宝, 资源管理器::金叶子), std::pair(7, 9));
}

}  // namespace
