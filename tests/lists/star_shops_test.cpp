/*
 * Checks the two star shops, first their rows alone and then whole exchanges on the screen. Both
 * read the same layout: the records, then one exchanged count for each. On the screen an exchange
 * sends the chosen number, and its reply brings the new balance; goods, counts and balances change
 * together once that reply is complete. The bag must hold the currency before an exchange is
 * confirmed.
 */
#include "core/ui/ui_manager.h"
#include "lists/shops/star_shop_sources.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"
#include "support/source_rows.h"

namespace {

// Item 3 x2, no limit, 10 each; 碧玉 x123, limit 5, 20 each; 蓝灵石 (type 5) x7, limit 5, 1 each. Then 0, 3 and 5
// exchanged.
constexpr auto 三行 =
    "01 0300  00 0300 02000000 ffff 0a000000  03 0000 7b000000 0500 14000000  05 0000 07000000 0500 01000000"
    "  00000000 03000000 05000000";

TEST(StarShopSources, RecordsThenWhatWasExchanged) {
  const auto 行 = load<星辉商店数据>(三行);
  ASSERT_EQ(行.size(), 3u);
  EXPECT_EQ(行.at(2)->兑换ID, 2);
  EXPECT_EQ(行.at(0)->兑换上限数量, -1);
  EXPECT_EQ(行.at(1)->已兑换数量, 3);
  EXPECT_EQ(行.at(1)->兑换积分, 20);
  EXPECT_EQ(shown(行.at(0), "T剩余兑换数量"), "");
  // The limit less what was exchanged: 5 - 3 = 2. A limit of -1 means none and shows no text.
  EXPECT_EQ(shown(行.at(1), "T剩余兑换数量"), "本月剩余数量:2");
  EXPECT_EQ(shown(行.at(2), "T剩余兑换数量"), "本月剩余数量:0");
  EXPECT_EQ(shown(行.at(0), "品质头像"), "33");
  EXPECT_EQ(shown(行.at(1), "品质头像"), "40");
  EXPECT_EQ(shown(行.at(2), "品质头像"), "");
  EXPECT_EQ(shown(行.at(0), "兑换物数量"), "2");
  EXPECT_EQ(shown(行.at(1), "兑换物数量"), "123");
  EXPECT_EQ(shown(行.at(0), "T兑换积分"), ":10");
  EXPECT_EQ(shown(行.at(0), "兑换物名字"), "培养丹");
  EXPECT_TRUE(行.at(0)->灵鳞obj);
  EXPECT_FALSE(行.at(0)->灵羽obj);
  // The same bytes serve both shops; the currency emblem tells them apart.
  EXPECT_TRUE(load<星尘商店数据>(三行).at(0)->灵羽obj);
}

// A manual of 北冥卷 whose count is its bonus kind, 透击 (12); 350000 碧玉; 25000 碧玉.
constexpr auto 秘诀与碧玉 =
    "01 0300  10 0b00 0c000000 ffff 0a000000  03 0000 30570500 ffff 01000000  03 0000 a8610000 ffff 01000000"
    "  00000000 00000000 00000000";

TEST(StarShopSources, AManualIsNamedByItsKindAndCountedAsOneAndSilverInWan) {
  // The manual's 12 is its bonus kind, so it shows a count of 1. 350000 is shortened to 35万, while
  // 25000 is written out.
  const auto 行 = load<星辉商店数据>(秘诀与碧玉);
  EXPECT_THAT(shown(行.at(0), "兑换物名字"), testing::HasSubstr("北冥卷"));
  EXPECT_THAT(shown(行.at(0), "兑换物名字"), testing::HasSubstr("【透击秘诀】"));
  EXPECT_EQ(shown(行.at(0), "兑换物数量"), "1");
  EXPECT_EQ(shown(行.at(1), "兑换物数量"), "35万");
  EXPECT_EQ(shown(行.at(2), "兑换物数量"), "25000");
}

TEST(StarShopSources, AnEmptyShopIsRegisteredAndAShortReplyKeepsTheLast) {
  EXPECT_TRUE(load<星尘商店数据>("01 0000").empty());
  EXPECT_EQ(GameMainData::获取对应数据源数量(星尘商店数据::编号), 0);

  load<星尘商店数据>(三行);
  // Three records are announced and one is sent.
  EXPECT_ANY_THROW(load<星尘商店数据>("01 0300  00 0300 02000000 ffff 0a000000"));
  EXPECT_EQ(GameMainData::获取对应数据源数量(星尘商店数据::编号), 3);
}

class StarShops : public GameTest {
 protected:
  // Inside the fixture this hides the helper for rows and reads the text on the screen instead.
  std::string shown(const std::string& name) const { return finger.find(name).text; }

  void open(std::string_view 行 = 三行) {
    const auto 回复 = engine::replaced(std::string(行), " ", "");
    // One reply for each of the two shops, both with the same rows.
    server.reply(回复);
    server.reply(回复);
    UIManager::instance->OpenUI("侠义商店");
    finger.settle();
  }
};

TEST_F(StarShops, ExchangesCreditTheQuantityAndTheServersBalance) {
  背包config::修改物品数量(248, 100);
  背包config::修改物品数量(247, 100);
  open();
  EXPECT_EQ(shown("T库存灵鳞"), ":100");

  // A limited good whose month is spent does not open.
  finger.tap("商城列表/行#2/操作0");
  EXPECT_EQ(takeToast(), "剩余兑换次数不足");
  finger.waitOutToast();

  // Two exchanges of three of a good of two bring six each time.
  finger.tap("星尘商店tab");
  // Two taps raise the number from 1 to 3. Three at 10 each cost 30, so the server's balances run
  // 100, 70, 40.
  for (const int 余额 : {70, 40}) {
    finger.tap("商城列表/行#0/操作0");
    finger.tap("兑换jiaB");
    finger.tap("兑换jiaB");
    const int 之前 = 背包config::获取道具数量(3);
    server.reply("01" + fmt::format("{:02x}000000", 余额));
    finger.tap("确定兑换按钮");
    EXPECT_EQ(server.frames().back(), fmt::format("67{}44000003000000"
                                                  "00",
                                                  kAccount));
    EXPECT_EQ(takeToast(), "兑换成功");
    EXPECT_EQ(背包config::获取道具数量(3), 之前 + 6);
    EXPECT_EQ(背包config::获取道具数量(247), 余额);
    // The new balance is also written to the ad points, not just to the bag.
    EXPECT_EQ(资源管理器::广告积分, 余额);
    finger.tap("通用奖励页面/关闭按钮");
    finger.waitOutToast();
  }
  // This counts exchanges, two times three, not the twelve items they brought.
  EXPECT_EQ(GameMainData::行<星尘商店数据>(0)->已兑换数量, 6);

  // A refusal is silent and leaves the panel; the balance stays.
  finger.tap("商城列表/行#0/操作0");
  server.reply("00");
  finger.tap("确定兑换按钮");
  EXPECT_EQ(takeToast(), "");
  EXPECT_TRUE(finger.find("兑换面板").node.active());
  EXPECT_EQ(背包config::获取道具数量(247), 40);
  EXPECT_EQ(GameMainData::行<星尘商店数据>(0)->已兑换数量, 6);

  // A success cut inside its balance counts nothing, credits nothing and keeps the ad points.
  const int 之前 = 背包config::获取道具数量(3);
  // Two of the balance's four bytes arrive after the success byte.
  server.reply("010a00");
  finger.tap("确定兑换按钮");
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_EQ(takeToast(), "");
  EXPECT_TRUE(finger.find("兑换面板").node.active());
  EXPECT_EQ(背包config::获取道具数量(3), 之前);
  EXPECT_EQ(资源管理器::广告积分, 40);
  EXPECT_EQ(背包config::获取道具数量(247), 40);
  EXPECT_EQ(GameMainData::行<星尘商店数据>(0)->已兑换数量, 6);
}

TEST_F(StarShops, EachManualExchangedIsOneManualOfItsKind) {
  背包config::修改物品数量(248, 100);
  open(秘诀与碧玉);
  finger.tap("商城列表/行#0/操作0");
  finger.tap("兑换jiaB");
  // 0x50 is 80: two manuals at 10 each out of 100.
  server.reply("01 50000000");
  finger.tap("确定兑换按钮");
  EXPECT_EQ(takeToast(), "兑换成功");
  const auto 名字 = finger.findAll("通用奖励页面/奖励名字");
  // Two manuals come as two rewards of one each; adding them up would change the number that names
  // their kind.
  ASSERT_EQ(名字.size(), 2u);
  for (const auto& 一个 : 名字) EXPECT_THAT(一个.text, testing::HasSubstr("【透击"));
  for (const auto& 一个 : finger.findAll("通用奖励页面/奖励数量")) EXPECT_EQ(一个.text, "1");
  EXPECT_EQ(背包config::获取道具数量(248), 80);
}

}  // namespace
