#include "activities/viewing_hall/offer_table.h"
#include "activities/viewing_hall/viewing_hall_screen.h"
#include "core/ui/quality_icon.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/codecs.h"
#include "monetisation/cards/card_store.h"
#include "support/game_test.h"

using ViewingHall = GameTest;

TEST_F(ViewingHall, EachCurrencyShowsItsOwnPicture) {
  using 种类 = 通用品质图显示::种类;
  struct Case {
    奖励类型 类型;
    int id;
    std::pair<int, int> 图标;
  };
  for (const auto& [类型, id, 图标] : {
           Case{奖励类型::金叶子, 0, {种类::金叶子, 0}},
           Case{奖励类型::元宝, 0, {种类::元宝, 0}},
           Case{奖励类型::银两, 0, {种类::银两, 0}},
           Case{奖励类型::道具, 4, {种类::道具, 4}},
           Case{奖励类型::装备碎片, 4, {种类::装备, 4}},
           Case{奖励类型::弟子魂魄, 1008, {种类::弟子, 1008}},
           Case{奖励类型::真气, 4, {种类::弟子, 0}},
       }) {
    EXPECT_EQ(观影堂C::图标({类型, id, 60}), 图标) << static_cast<int>(类型);
  }
}

TEST_F(ViewingHall, AReplyCutShortChangesNothing) {
  观影堂C 观影堂;
  观影堂.当前观影次数 = {1, 0, 0, 0, 0, 0};
  观影堂.孵化率 = 45;
  // A view whose reward list is cut in its record, a redraw cut in its ids, a state cut in its counts.
  EXPECT_ANY_THROW(观影堂.广告确认接口返回(Reply(engine::fromHex("01 00 32 01 05 0000"))));
  EXPECT_ANY_THROW(观影堂.刷新接口返回(Reply(engine::fromHex("01 01 020304"))));
  EXPECT_ANY_THROW(观影堂.读取资源返回处理(Reply(engine::fromHex("01 00 32 00 000102030405 0000"))));
  EXPECT_EQ(观影堂.孵化率, 45);
  EXPECT_EQ(观影堂.当前观影次数, (std::array{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(观影堂.今日已刷新次数, 0);
  EXPECT_EQ(观影堂.观影ID列表.at(0), -1);

  EXPECT_FALSE(观影堂.读取资源返回处理(Reply(engine::fromHex("00"))));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
}

// The hall's own rest and caps, apart from the advertisement service's pause, which has passed: its toast would name
// another wait.
TEST_F(ViewingHall, ViewsRestThirtySecondsAndStopAtTheirCaps) {
  观影堂Config::初始化观影奖励();
  harness.wait(40s);
  观影堂C 观影堂;
  观影堂.观影ID列表 = {0, 1, 4, 6, 7, 9};
  const auto 现在 = QRTM::数学工具::获取系统时间戳();

  观影堂.上次观影time = 现在 - 10;
  观影堂.点击观看广告(0);
  EXPECT_EQ(takeToast(), "训练师刚刚点过,请等待20秒后再观看");
  观影堂.上次观影time = 现在 - 30;
  观影堂.点击刷新方法();
  EXPECT_EQ(takeToast(), "训练师刚刚点过,请等待0秒后再观看");

  // Capped, or redrawn today: refused even with a card.
  月卡数据::月卡剩余天数 = 3;
  观影堂.当前观影次数.at(2) = 3;
  观影堂.点击观看广告(2);
  EXPECT_EQ(takeToast(), "今日观影次数已达上限!");
  观影堂.今日已刷新次数 = 1;
  观影堂.点击刷新方法();
  EXPECT_EQ(takeToast(), "今日刷新次数已达上限!");
  EXPECT_THAT(server.frames(), testing::IsEmpty());

  // Past the rest, the video plays.
  月卡数据::月卡剩余天数 = 0;
  观影堂.上次观影time = 现在 - 31;
  观影堂.点击观看广告(1);
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(观影堂.当前观影ID, 1);
  EXPECT_TRUE(UIManager::instance->页面显示中("广告遮挡"));
}
