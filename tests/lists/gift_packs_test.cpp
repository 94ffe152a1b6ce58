/*
 * Checks the merchant's gift packs from the reply's bytes through the row texts and the sale's
 * countdown to the pixels drawn. The first two tests need no screen; the others queue server
 * replies before the step that asks for them, since replies are used up in order.
 */
#include <QColor>
#include <QImage>

#include "activities/activity_registry.h"
#include "core/ui/source_registry.h"
#include "data/item_table.h"
#include "engine/calendar.h"
#include "lists/merchant/gift_pack_source.h"
#include "lists/merchant/gift_pack_timer.h"
#include "support/game_test.h"

using namespace std::chrono_literals;
using GiftPacks = GameTest;

TEST_F(GiftPacks, APackBeyondTheItemTableIsLeftOut) {
  // The table's size is the first index past its end, split into low and high byte as the reply
  // carries it.
  const auto unknown = static_cast<std::uint8_t>(GameConfig::道具配置.size() % 256);
  const auto unknownHigh = static_cast<std::uint8_t>(GameConfig::道具配置.size() / 256);
  // clang-format off
  ASSERT_TRUE(std::make_shared<礼包数据>()->信息返回处理(Reply({
      1, 2, 0,
      unknown, unknownHigh, 9, 0, 0, 0, 9, 0, 0, 0, 1, 9, 0, 0, 0, 9,
      114, 0, 44, 1, 0, 0, 0, 0, 0, 0, 4, 255, 255, 255, 255, 3,
  })));
  // clang-format on
  ASSERT_EQ(GameMainData::获取对应数据源数量(礼包数据::编号), 1);
  // The dropped record does not leave a gap, so the second pack of the reply is row 0. Its bytes
  // 44, 1 make 300, and four times 255 is -1.
  const auto pack = GameMainData::行<礼包数据>(0);
  EXPECT_EQ(std::tuple(pack->物品ID, pack->原价, pack->限购类型, pack->今日还可购买次数, pack->VIP要求),
            std::tuple(114, 300, 4, -1, 3));
  EXPECT_EQ(pack->T售价(), "免费");
  EXPECT_EQ(pack->T今日剩余次数(), "");
}

TEST_F(GiftPacks, TheLimitIsWordedByItsPeriod) {
  礼包数据::运行data_ pack;
  pack.今日还可购买次数 = 2;
  for (const auto* words : {"（还可购买2次）", "（本月还可购买2次）", "（本周还可购买2次）", "（今日还可购买2次）",
                            "（还可购买2次）", "（今日还可购买2次）", ""}) {
    EXPECT_EQ(pack.T今日剩余次数(), words);
    ++pack.限购类型;
  }
}

TEST_F(GiftPacks, AConfiguredSaleCountsDownAndReadsThePacksOnceAtItsEnd) {
  const auto end = engine::DateTime::of(2025, 6, 13);
  engine::calendar::set(end - 90061s);
  活动工具C::活动配置list = {{.活动id = 500, .结束年月日 = "2025-6-13"}};
  const auto label = show(R"(Group { Label { name: "T剩余时间" } })", std::make_shared<礼包C>()).text("T剩余时间");
  // With the configuration gone, the label can only count to the end time taken when the screen
  // was shown. 90061 seconds are 86400 + 3600 + 60 + 1.
  活动工具C::活动配置list.clear();
  harness.step();
  EXPECT_EQ(label.get(), "1天1小时1分1秒");

  server.reply("010000");
  engine::calendar::set(end);
  harness.wait(1s);
  EXPECT_EQ(server.frames().size(), 1);
  EXPECT_EQ(label.get(), "1天1小时1分1秒");
}

// The strike through a pack's list price is a thin line, which a small window must not lose between its pixels.
TEST_F(GiftPacks, EveryRowStrikesItsListPriceInASmallWindow) {
  std::string packs = "010500";
  for (int i = 0; i < 5; ++i)
    packs +=
        "7200"
        "2c010000"
        "3c000000"
        "04"
        "03000000"
        "00";
  server.reply("00");
  server.reply(packs);
  UIManager::instance->OpenUI("商贾");
  finger.settle();
  takeToast();
  finger.tap("礼包tab");
  harness.resize(420, 746);
  harness.step();
  const auto shot = picture();

  const auto prices = finger.findAll("原价");
  ASSERT_EQ(prices.size(), 5U);
  for (const auto& price : prices) {
    // Cinnabar across the middle of the figure, on one of the pixel rows there.
    int struck = 0;
    // Finger positions have their origin in the centre with y upwards, on 1080 by 1920; the
    // picture is half that size with y downwards. The point (0, 0) becomes (270, 480).
    const auto middle = QPoint((price.centre.x + 540) / 2, (960 - price.centre.y) / 2);
    for (int dx = -8; dx <= 8; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const QColor seen(shot.pixel(middle + QPoint(dx, dy)));
        // Red well above green tells the line from grey or dark text. A line one pixel high can
        // give 17 hits here, and more than 8 are asked for.
        if (seen.red() - seen.green() > 40) ++struck;
      }
    }
    EXPECT_GT(struck, 8) << "the row at " << price.centre.y;
  }
}
