/*
 * Plays the two spin wheels and the points shop of 香香商店 against scripted server replies. The
 * fixture queues the two replies that opening the screen consumes, then notes how many frames have
 * gone out, so sent() returns only what a test's own taps caused. Each reply must be queued before
 * the tap that reads it. The tests then compare the frames sent, the texts shown and the static
 * player stock.
 */
#include "lists/wheels/wheels_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class Wheels : public GameTest {
 protected:
  // 7 spins of the pill wheel and 2 of the power wheel today, 200 points; good 3 exchanged once, good 9 twice.
  void open() {
    server.reply("01070200c8000000");
    // c8000000 is 200 in little-endian order. The nine bytes after it belong to goods 1 to 9, so
    // the third and the ninth are the nonzero ones.
    server.reply("01c8000000" + std::string("000001000000000002"));
    UIManager::instance->OpenUI("香香商店");
    finger.settle();
    seen = server.frames().size();
  }

  std::vector<std::string> sent() {
    auto all = server.frames();
    return {all.begin() + static_cast<std::ptrdiff_t>(seen), all.end()};
  }

  std::string shown(const std::string& name) const { return finger.find(name).text; }

  std::size_t seen = 0;
};

TEST_F(Wheels, FiveSpinsAskOnlyForWhatIsLeftAndReadTheirResult) {
  open();
  EXPECT_EQ(shown("T培养丹转盘今日次数"), "7/10");
  EXPECT_EQ(shown("T培养丹本次消耗元宝"), "25");
  finger.tap("打开积分转盘按钮");
  finger.tap("一键五次按钮");

  // 25 + 25 + 30.
  资源管理器::元宝 = 70;
  // 70 + 9 is 79, one short of the 80 that the three remaining spins cost, so nothing may be sent.
  资源管理器::金叶子 = 9;
  finger.tap("转转盘按钮");
  EXPECT_EQ(takeToast(), "灵石不足!");
  EXPECT_TRUE(sent().empty());

  资源管理器::金叶子 = 10;
  const int pills = 背包config::获取道具数量(3);
  // 12 pills, then the new totals: 230 points, 100 and 5. The 30 points shown as won are 230 less
  // the 200 held before.
  server.reply("01" + std::string("0c00") + "e6000000" + "64000000" + "05000000");
  finger.tap("转转盘按钮");
  // The button asks for five, but 7 of 10 spins are used, so the frame carries 03.
  EXPECT_THAT(sent(), testing::ElementsAre(fmt::format("af{}010300", kAccount)));
  EXPECT_EQ(shown("T转盘所得"), "培养丹:12\n天元:30");
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子, 背包config::获取道具数量(3)),
            std::tuple(100, 5, pills + 12));
  finger.tap("关闭转盘结果页面");
  EXPECT_EQ(shown("T转盘今日次数"), "10/10");
  EXPECT_EQ(shown("T本次消耗元宝"), "30");
  finger.tap("转转盘按钮");
  EXPECT_EQ(takeToast(), "今日次数已用完!");
}

TEST_F(Wheels, ASingleSpinStopsOnASegmentThatCarriesTheAmount) {
  open();
  finger.tap("打开积分转盘按钮");
  finger.tap("切换功力转盘按钮");
  // Two lies on segments 0 and 3.
  server.reply("01" + std::string("0200") + "d2000000" + "64000000" + "00000000");
  finger.tap("转转盘按钮");
  EXPECT_TRUE(finger.findAll("转盘结果页面").empty());
  harness.wait(1s);
  EXPECT_TRUE(finger.findAll("转盘结果页面").empty()) << "it turns twelve steps at least";
  harness.wait(2s);
  EXPECT_EQ(shown("T转盘所得"), "功力点:2\n天元:10");
  int lit = -1;
  // Which of the two matching segments lights up is left open; only the amount on it has to agree
  // with the reply.
  for (int i = 0; i < 8; ++i)
    if (!finger.findAll(fmt::format("功力高亮{}", i)).empty()) lit = i;
  ASSERT_NE(lit, -1);
  EXPECT_EQ(香香商店C::功力对应数量.at(lit), 2);
}

TEST_F(Wheels, TheShopCountsEachGoodInItsOwnPeriod) {
  open();
  finger.tap("打开积分商店按钮");
  EXPECT_EQ(shown("T剩余香囊"), "您当前持有天元200个");
  EXPECT_EQ(shown("商品0/限制"), "无兑换限制");
  EXPECT_EQ(shown("商品3/限制"), "每天0次");
  // The remainder is not clamped: good 3, exchanged once, shows 0, and good 9, exchanged twice,
  // shows -1.
  EXPECT_EQ(shown("商品9/限制"), "每天-1次");
  EXPECT_EQ(shown("商品7/限制"), "终身1次");

  // A status other than 1 changes nothing and says nothing.
  finger.tap("商品0");
  server.reply("00");
  finger.tap("购买道具按钮");
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(shown("T剩余香囊"), "您当前持有天元200个");

  const auto silver = 资源管理器::银两;
  server.reply("01");
  finger.tap("购买道具按钮");
  EXPECT_EQ(takeToast(), "兑换成功!");
  // The reply is a bare status, so the silver gained and the point spent are booked on the client.
  EXPECT_EQ(资源管理器::银两, silver + 10000);
  EXPECT_EQ(shown("T剩余香囊"), "您当前持有天元199个");
  EXPECT_THAT(sent(), testing::ElementsAre(fmt::format("b1{}0000", kAccount), fmt::format("b1{}0000", kAccount)));
}

}  // namespace
