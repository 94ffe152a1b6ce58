/*
 * Covers the carnival's token stock, its exchange costs, its countdown and its theme wording. The
 * stock lives in static fields that replies overwrite, rewards add to and cost checks read, so
 * tests that depend on it set it first through 设库存. The schedule list is shared in the same way,
 * and the tests that fill it clear it again.
 */
#include "activities/activity_registry.h"
#include "core/rewards/reward_data.h"
#include "core/rewards/reward_wording.h"
#include "core/ui/ui_manager.h"
#include "engine/codecs.h"
#include "monetisation/events/carnival/carnival_screen.h"
#include "monetisation/events/carnival/carnival_shops.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using Carnival = GameTest;

void 设库存(int 金令, int 令, std::array<int, 4> 字) {
  狂欢活动C::金令数量 = 金令;
  狂欢活动C::令数量 = 令;
  狂欢活动C::字数量 = 字;
}

TEST_F(Carnival, TheStockIsReadWholeOrNotAtAll) {
  设库存(0, 0, {});
  狂欢活动C 狂欢;
  // After the status come six four-byte little-endian numbers: 0x32 is 50, 0xc8 is 200, then the
  // four character counts.
  ASSERT_TRUE(狂欢.读取狂欢活动信息返回处理(
      Reply(engine::fromHex("01 32000000 c8000000 03000000 01000000 08000000 00000000"))));
  EXPECT_EQ(狂欢活动C::金令数量, 50);
  EXPECT_EQ(狂欢活动C::令数量, 200);
  EXPECT_EQ(狂欢活动C::字数量, (std::array{3, 1, 8, 0}));

  // The last number has only two of its four bytes. The stock must still read 50 afterwards, so
  // nothing may be stored before the whole reply has been read.
  EXPECT_ANY_THROW(
      狂欢.读取狂欢活动信息返回处理(Reply(engine::fromHex("01 01000000 01000000 01000000 01000000 01000000 0100"))));
  EXPECT_FALSE(狂欢.读取狂欢活动信息返回处理(Reply(engine::fromHex("00"))));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(狂欢活动C::金令数量, 50);
  EXPECT_EQ(狂欢活动C::字数量, (std::array{3, 1, 8, 0}));
}

TEST(CarnivalTokens, RewardsAddToTheStockAndACharacterOutsideTheWordAddsNothing) {
  设库存(1, 2, {0, 0, 0, 0});
  // Each triple is kind, id and quantity. For kind 29 the id picks the character from 1 to 4, so
  // id 4 lands in the last slot, while 5, 0 and -1 are dropped.
  奖励Data::通用奖励获得({{27, 0, 10}, {28, 0, 20}, {29, 4, 3}, {29, 1, 1}, {29, 5, 9}, {29, 0, 9}, {29, -1, 9}});
  EXPECT_EQ(狂欢活动C::金令数量, 11);
  EXPECT_EQ(狂欢活动C::令数量, 22);
  EXPECT_EQ(狂欢活动C::字数量, (std::array{1, 0, 0, 3}));
}

struct 所需例 {
  兑换所需 类型;
  int id, 数量, 次数;
  bool 满足;
};

TEST(CarnivalCosts, EachKindDrawsOnItsOwnStockTimesTheQuantity) {
  设库存(10, 6, {0, 0, 8, 0});
  资源管理器::金叶子 = 60;
  资源管理器::元宝 = 50;
  using enum 兑换所需;
  // Each need is quantity times count. Character 3 has 8 in stock, so 2 × 4 passes and 3 × 3
  // fails. Stones pool both currencies, 60 + 50 = 110, so 100 passes and 37 × 3 = 111 fails. An id
  // outside 1 to 4 and the kind 无 fail even when the quantity is 0.
  for (const auto& [类型, id, 数量, 次数, 满足] : {
           所需例{字, 3, 2, 4, true},
           所需例{字, 3, 3, 3, false},
           所需例{字, 5, 0, 1, false},
           所需例{字, 0, 0, 1, false},
           所需例{金令, 0, 5, 2, true},
           所需例{金令, 0, 5, 3, false},
           所需例{令, 0, 7, 1, false},
           所需例{灵石, 0, 100, 1, true},
           所需例{灵石, 0, 37, 3, false},
           所需例{无, 0, 0, 1, false},
       }) {
    EXPECT_EQ(狂欢兑换C::验证所需兑换物是否满足({类型, id, 数量}, 次数), 满足)
        << static_cast<int>(类型) << " " << id << " " << 数量 << " " << 次数;
  }
}

// From 2025-06-11 10:00, the countdown reads the end of the carnival's own row of the schedule, not another event's.
TEST_F(Carnival, TheCountdownRunsToTheEndOfItsOwnScheduleRow) {
  活动工具C::活动配置list = {{1600, "2025-01-01", "2025-01-31 23:59:59", 0, 0},
                             {狂欢活动C::活动ID, "2025-06-01", "2025-06-12 11:01:01", 0, 0}};
  server.reply("01 00000000 00000000 00000000 00000000 00000000 00000000");
  UIManager::instance->OpenUI_不关闭其他UI("狂欢活动");
  finger.settle();
  EXPECT_EQ(UIManager::instance->已创建页面("狂欢活动").text("T活动结束倒计时").get(), "1天1小时1分钟1秒后活动结束");
  活动工具C::活动配置list.clear();
}

TEST(CarnivalTheme, AThemeWithoutNamesShowsThoseOfTheFirst) {
  // The row names theme 3, which has no names of its own, so the wording falls back to theme 0.
  活动工具C::活动配置list = {{狂欢活动C::活动ID, "2025-06-01", "2025-06-30 23:59:59", 3, 0}};
  EXPECT_EQ(奖励措辞::狂欢主题(), 0);
  EXPECT_EQ(奖励措辞::狂欢集字(3), "剑");
  活动工具C::活动配置list.clear();
}

}  // namespace
