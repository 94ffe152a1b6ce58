/*
 * Checks the old water pavilion: buying boxes at rising prices, restarting the day's count, timing
 * refreshes and drawing the exchange offer. Tests share the manager's single instance and set its
 * purchase count, the gold and the clock before asking it anything.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/calendar.h"
#include "firstgen/home/water_pavilion.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using engine::DateTime;

class OldPavilion : public GameTest {
 protected:
  水阁管理器& 管理器 = *水阁管理器::instance;
};

TEST_F(OldPavilion, EachBoxOfTheDayHasItsPriceAndTheFourthHasNone) {
  资源管理器::元宝 = 200;
  // Boxes already bought, price text, gold taken. The balance carries over between rows: 200, 200,
  // 175, then 75, which the refused fourth box leaves alone.
  for (const auto& [买过, 价格文字, 花费] :
       {std::tuple{0, "需要元宝:0", 0}, {1, "需要元宝:25", 25}, {2, "需要元宝:100", 100}, {3, "超过购买上限", 0}}) {
    管理器.今日秘诀匣购买次数 = 买过;
    EXPECT_EQ(管理器.返回当前使用元宝显示(), 价格文字);
    const int 之前 = 资源管理器::元宝;
    EXPECT_EQ(管理器.判断元宝是否可购买(), 买过 < 3) << 买过;
    EXPECT_EQ(之前 - 资源管理器::元宝, 花费) << 买过;
    EXPECT_EQ(管理器.返回当日已达购买上限(), 买过 >= 3);
  }
  管理器.今日秘诀匣购买次数 = 1;
  资源管理器::元宝 = 24;
  EXPECT_FALSE(管理器.返回当前是否可购买());
  EXPECT_EQ(资源管理器::元宝, 24);
  管理器.add今日秘诀匣购买次数(1);
  EXPECT_EQ(管理器.返回当前购买次数显示(), "2/3");
}

// Every look moves the mark to its own time, so only a whole day between two looks starts the count again.
TEST_F(OldPavilion, TheDaysCountStartsAgainOnlyAfterAWholeDayBetweenLooks) {
  管理器.今日秘诀匣购买次数 = 2;
  engine::calendar::set(DateTime::of(2025, 6, 11, 9));
  管理器.判断是否过了一天();
  EXPECT_EQ(管理器.今日秘诀匣购买次数, 0) << "the first look";
  管理器.今日秘诀匣购买次数 = 2;
  // 23 hours after the first look, so the count stays but the mark moves. The look at 9:30 is then
  // 1.5 hours later, not 24.5. The last one is exactly 24 hours on and resets.
  engine::calendar::set(DateTime::of(2025, 6, 12, 8));
  管理器.判断是否过了一天();
  engine::calendar::set(DateTime::of(2025, 6, 12, 9, 30));
  管理器.判断是否过了一天();
  EXPECT_EQ(管理器.今日秘诀匣购买次数, 2);
  engine::calendar::set(DateTime::of(2025, 6, 13, 9, 30));
  管理器.判断是否过了一天();
  EXPECT_EQ(管理器.今日秘诀匣购买次数, 0);
}

TEST_F(OldPavilion, TheFirstRefreshIsDueAtOnceAndThenThirtySecondsOn) {
  EXPECT_EQ(管理器.返回下次刷新时间(), DateTime::of(2023, 1, 1, 0, 0, 30));
  engine::calendar::set(DateTime::of(2025, 6, 11, 10));
  EXPECT_TRUE(管理器.判断现在时间是否大于下次刷新时间());
  管理器.记录刷新时间和下次刷新时间();
  EXPECT_EQ(管理器.返回下次刷新时间(), DateTime::of(2025, 6, 11, 10, 0, 30));
  EXPECT_FALSE(管理器.判断现在时间是否大于下次刷新时间());
  // The due time itself already counts as due.
  engine::calendar::set(DateTime::of(2025, 6, 11, 10, 0, 30));
  EXPECT_TRUE(管理器.判断现在时间是否大于下次刷新时间());
}

TEST_F(OldPavilion, TheOfferIsDrawnWithoutRepeatsAndTheListStaysEmpty) {
  const auto& model = *水阁Model::instance;
  const auto all = model.随机水阁兑换列表(15);
  EXPECT_THAT(all, testing::UnorderedElementsAreArray(model.all所有水阁兑换物));
  const auto five = model.随机水阁兑换列表(5);
  EXPECT_EQ(std::set(five.begin(), five.end()).size(), 5u);
  // The pool holds 15 items; asking for more throws instead of repeating any.
  EXPECT_THROW(model.随机水阁兑换列表(16), std::exception);
  EXPECT_TRUE(model.返回水阁列表List().empty());
}

}  // namespace
