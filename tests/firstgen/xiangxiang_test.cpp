/*
 * Checks two screens: a points wheel that runs on a local model, and a shop whose spins and
 * exchanges are answered by the server. The wheel tests tap through the screen and step frames,
 * because a spin counts at the tap but announces its amount and redraws the wheel later. The shop
 * tests queue a hex reply, call the screen's handlers directly, then read the toast, the frames
 * sent and the shared shop state. A reply must be queued before the call that sends the request,
 * and opening the shop is itself such a call.
 */
#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "engine/save.h"
#include "firstgen/xiangxiang/shop.h"
#include "firstgen/xiangxiang/wheel.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class XiangxiangScreens : public GameTest {
 protected:
  std::string seen(const std::string& name) const { return finger.find(name).text; }
  bool shown(const std::string& name) const { return !finger.findAll(name).empty(); }
  // Asks the node itself whether it is shown, so it can also confirm that the other wheel is
  // hidden. The screen must have been created first.
  bool nodeShown(const std::string& screen, const std::string& name) const {
    return UIManager::instance->已创建页面(screen).descendant(name).shown();
  }
  bool saying(std::string_view text) const { return finger.visibleText().find(text) != std::string::npos; }
};

// The points wheel.

using PointsWheel = XiangxiangScreens;

TEST_F(PointsWheel, ANewModelDrawsBothWheelsAndKnowsOnlyTwoTypes) {
  auto& model = *xiangxiangModel::instance;
  for (const int type : {0, 1}) {
    EXPECT_EQ(model.根据类型返回当前次数显示(type), "0/6");
    EXPECT_TRUE(model.根据类型返回是否可转(type));
    const auto amounts = model.根据类型返回数据(type);
    EXPECT_THAT(amounts, SizeIs(8));
    for (const int amount : amounts) EXPECT_TRUE(amount >= 1 && amount <= 8) << amount;
  }
  // A type other than 0 and 1 is harmless: it gives an empty list, an empty text and no spin, and
  // adding to its count leaves both real counts at 0.
  EXPECT_THAT(model.根据类型返回数据(2), IsEmpty());
  EXPECT_EQ(model.根据类型返回当前次数显示(2), "");
  EXPECT_FALSE(model.根据类型返回是否可转(-1));
  model.根据类型增加转盘次数(2);
  EXPECT_EQ(model.get培养丹转盘次数() + model.get功力转盘次数(), 0);

  // Using more sachets than are held is refused; using exactly what is held works and leaves 0.
  EXPECT_FALSE(model.use香囊(1));
  model.add香囊(20);
  EXPECT_TRUE(model.use香囊(20));
  EXPECT_EQ(model.get香囊(), 0);
}

// Each spin lights one segment at a time, stops on the one whose amount it announces, and draws the wheel again.
TEST_F(PointsWheel, ASpinAnnouncesTheAmountOfTheSegmentItStopsOn) {
  openScreen("香香UI");
  EXPECT_FALSE(shown("积分转盘"));
  finger.tap("BTN_积分转盘");
  // Taken before the tap, because the end of the spin draws new amounts and the announcement
  // refers to the old ones.
  const auto before = xiangxiangModel::instance->返回培养丹数据();
  finger.tap("BTN_转转盘");
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "1/6");

  const auto wheel = UIManager::instance->已创建页面("香香UI").descendant("转盘");
  // Lists the segments at full white, which is how the wheel marks the one it is passing; the
  // first eight children are the segments in order.
  const auto lit = [&] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) {
      if (wheel.child(i).image().tint() == engine::Color{1, 1, 1, 1}) out.push_back(i);
    }
    return out;
  };
  int stoppedOn = -1;
  // The cap of 600 frames makes a spin that never announces fail at the assertion below instead of
  // looping forever. The last lit segment seen is kept, since there may be frames with none lit.
  for (int frame = 0; frame < 600 && !saying("获得培养丹╳"); ++frame) {
    const auto now = lit();
    EXPECT_LE(now.size(), 1u);
    if (!now.empty()) stoppedOn = now.front();
    harness.step();
  }
  ASSERT_TRUE(saying("获得培养丹╳"));
  ASSERT_GE(stoppedOn, 0);
  EXPECT_TRUE(saying(fmt::format("获得培养丹╳{}", before.at(stoppedOn))));
  EXPECT_THAT(lit(), ElementsAre(stoppedOn));

  // The stopped segment stays lit for a moment after the announcement; after this wait it is dark
  // and the faces show the new draw.
  harness.wait(1.1s);
  EXPECT_THAT(lit(), IsEmpty());
  const auto after = xiangxiangModel::instance->返回培养丹数据();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(seen(fmt::format("格{}/图标/数量", i)), fmt::format("╳{}", after.at(i)));
  EXPECT_EQ(xiangxiangModel::instance->get功力转盘次数(), 0);
}

TEST_F(PointsWheel, SixSpinsAWheelThenNothingAndTheOtherWheelStillSpins) {
  openScreen("香香UI");
  finger.tap("BTN_积分转盘");
  for (int k = 1; k <= 6; ++k) {
    finger.tap("BTN_转转盘");
    finger.tap("BTN_转转盘");  // Taken by the spin under way.
    EXPECT_EQ(seen("TEXT_转盘今日次数"), fmt::format("{}/6", k));
    // Long enough for the spin to finish and release the button, so that the next round's first
    // tap counts.
    harness.wait(6s);
  }
  finger.tap("BTN_转转盘");
  harness.wait(5s);
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "6/6");
  EXPECT_FALSE(saying("获得培养丹"));

  finger.tap("BTN_积分功力");
  // The two wheels keep separate counts, so six pill spins leave the power wheel at 0/6.
  EXPECT_TRUE(nodeShown("香香UI", "功力转盘"));
  EXPECT_FALSE(nodeShown("香香UI", "培养丹转盘"));
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "0/6");
  finger.tap("BTN_转转盘");
  // A spin under way keeps its wheel.
  finger.tap("BTN_积分培养丹");
  EXPECT_TRUE(nodeShown("香香UI", "功力转盘"));
  harness.wait(6s);
  EXPECT_EQ(xiangxiangModel::instance->get功力转盘次数(), 1);
}

// Closing the panel during a power spin and opening it again keeps the power wheel: the pill wheel's faces are not
// left showing the power amounts that the spin draws at its end.
TEST_F(PointsWheel, ReopeningThePanelDuringASpinKeepsTheWheelThatSpins) {
  openScreen("香香UI");
  finger.tap("BTN_积分转盘");
  finger.tap("BTN_积分功力");
  finger.tap("BTN_转转盘");
  finger.tap("BTN_关闭积分转盘");
  finger.tap("BTN_积分转盘");
  EXPECT_TRUE(nodeShown("香香UI", "功力转盘"));
  EXPECT_FALSE(nodeShown("香香UI", "培养丹转盘"));
  for (int frame = 0; frame < 600 && !saying("获得功力╳"); ++frame) harness.step();
  EXPECT_TRUE(saying("获得功力╳"));
  harness.wait(1.1s);
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "1/6");

  finger.tap("BTN_积分培养丹");
  const auto pills = xiangxiangModel::instance->返回培养丹数据();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(seen(fmt::format("格{}/图标/数量", i)), fmt::format("╳{}", pills.at(i)));
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "0/6");
}

// Hiding the screen ends the spin at once, announced, and the wheel is free again when it comes back.
TEST_F(PointsWheel, HidingMidSpinEndsItAndUnlocks) {
  openScreen("香香UI");
  finger.tap("BTN_积分转盘");
  finger.tap("BTN_转转盘");
  closeScreen("香香UI");
  EXPECT_TRUE(saying("获得培养丹╳"));
  harness.wait(2s);
  openScreen("香香UI");
  finger.tap("BTN_积分转盘");
  // The spin cut short still counts, because its count was taken at the tap.
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "1/6");
  finger.tap("BTN_积分功力");
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "0/6");
  finger.tap("BTN_转转盘");
  EXPECT_EQ(seen("TEXT_转盘今日次数"), "1/6");
}

// The shop.

class XiangxiangShop : public XiangxiangScreens {
 protected:
  // The frame a pill spin sends. An exchange puts one more byte before the closing 00, the index
  // of the goods: 0b for goods 11.
  const std::string kPlain = fmt::format("65{}00", kAccount);

  // The five-spin switch lives in the save, so it is turned off here; tests that need an empty
  // purse lower the ingots themselves.
  XiangxiangShop() {
    engine::save::store(k香香一键五次, 0);
    资源管理器::元宝 = 1000;
  }
  void openWith(std::string_view state) {
    server.reply(state);
    openScreen("香香商店UI");
  }
  香香商店UIBase& shop() const { return UIManager::instance->已创建页面("香香商店UI").get<香香商店UIBase>(); }
};

TEST_F(XiangxiangShop, TheStateReplyUnpacksItsDigits) {
  // The first four bytes are the sachets, low byte first: 2c 01 is 0x012c, 300. Then come the pill
  // count and the power count, one byte each, and four bytes that pack the limits as decimal
  // digits, units first: 7b is 123, which gives goods 1, 2 and 3 the limits 3, 2 and 1. Goods 0 is
  // not in the reply and stays at -1.
  openWith("2c01000003077b3f087b");
  EXPECT_EQ(香香商店资源::持有香囊数量, 300);
  EXPECT_EQ(香香商店资源::今日培养丹转盘次数, 3);
  EXPECT_EQ(香香商店资源::今日功力转盘次数, 7);
  // 123, 63, 8, 123: the last byte's tens are not read.
  EXPECT_THAT(香香商店资源::道具剩余兑换次数, ElementsAre(-1, 3, 2, 1, 3, 6, 0, 8, 0, 0, 3, 1));
}

TEST_F(XiangxiangShop, TheNextSpinIsPricedByTodaysCountAndTheFiveSpinSwitch) {
  openWith("00000000000000000000");
  struct Case {
    int count;
    bool five;
    const char* price;
    const char* sachets;
  };
  // Each spin gives 20 sachets and a day has ten spins. With the switch on, five spins give 100,
  // but at a count of 8 only two are left and give 40, while the price stays 45. At 10 both fall
  // to 0.
  for (const auto& [count, five, price, sachets] : {Case{0, false, "0", "20"},
                                                    {9, false, "25", "20"},
                                                    {10, false, "0", "0"},
                                                    {1, true, "45", "100"},
                                                    {8, true, "45", "40"},
                                                    {10, true, "0", "0"}}) {
    香香商店资源::今日培养丹转盘次数 = count;
    engine::save::store(k香香一键五次, five ? 1 : 0);
    shop().打开积分转盘页面();
    finger.settle();
    EXPECT_EQ(seen("T本次消耗元宝"), price) << count << five;
    EXPECT_EQ(seen("T每次获取香囊"), sachets) << count << five;
    EXPECT_EQ(seen("T转盘今日次数"), fmt::format("今日次数:{}/10", count));
    EXPECT_EQ(shown("一键五次图标"), five);
  }
}

TEST_F(XiangxiangShop, SpinsAreRefusedBeforeSendingForTheirOwnCountAndTheIngots) {
  // The sixth byte, 0a, puts the power wheel at its limit of 10 while the pill wheel stands at 0,
  // so refusing one must not stop the other.
  openWith("00000000000a00000000");
  const auto sent = server.frames().size();
  shop().打开积分转盘页面();
  shop().功力_转();
  EXPECT_EQ(takeToast(), "今日剩余次数不足!");

  // The first spin of a day costs nothing, and goes out even with no ingots.
  资源管理器::元宝 = 0;
  // An amount of 4, then 10 sachets in four bytes, then the new count. The count is taken from the
  // reply: it goes from 0 to 10 after one spin.
  server.reply("040a0000000a");
  shop().培养丹_转();
  EXPECT_EQ(takeToast(), "获得培养丹:4");
  EXPECT_EQ(香香商店资源::持有香囊数量, 10);
  EXPECT_EQ(香香商店资源::今日培养丹转盘次数, 10);
  EXPECT_EQ(server.frames().size(), sent + 1);
  EXPECT_EQ(server.frames().back(), kPlain);

  // The reply left the count at 10, which would be refused for the count; at 1 the spin is allowed
  // but no longer free, so the ingots decide.
  香香商店资源::今日培养丹转盘次数 = 1;
  shop().打开培养丹转盘();
  shop().培养丹_转();
  EXPECT_EQ(takeToast(), "元宝不足!");
  EXPECT_EQ(server.frames().size(), sent + 1);
}

TEST_F(XiangxiangShop, AFailedOrRefusedSpinChangesNothing) {
  openWith("0a000000010200000000");
  shop().打开积分转盘页面();
  shop().打开功力转盘();
  server.reply("00");  // The gateway's byte after a notice: no reply.
  shop().功力_转();
  EXPECT_EQ(takeToast(), "资源获取失败!");
  // A first byte of 0 is a refusal: the 99 sachets and the count of 9 behind it must not be
  // stored, and no toast appears.
  server.reply("006300000009");
  shop().功力_转();
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(香香商店资源::持有香囊数量, 10);
  EXPECT_EQ(香香商店资源::今日功力转盘次数, 2);
  server.reply("036300000003");
  shop().功力_转();
  EXPECT_EQ(takeToast(), "获得功力:3");
  EXPECT_EQ(香香商店资源::今日功力转盘次数, 3);
  EXPECT_EQ(seen("T转盘今日次数"), "今日次数:3/10");
}

// Before any state has come, every limited good has none left; goods 0 has no limit and is refused only its price.
TEST_F(XiangxiangShop, ExchangesAreCheckedForTheirLimitThenThePrice) {
  openWith("00");
  EXPECT_EQ(takeToast(), "资源获取失败!");
  for (const int goods : {1, 8, 11}) {
    shop().点击商品(goods);
    shop().购买商品();
    EXPECT_EQ(takeToast(), "超过最大购买次数!") << goods;
  }
  shop().点击商品(0);
  EXPECT_EQ(seen("T道具售价"), "1");
  shop().购买商品();
  EXPECT_EQ(takeToast(), "天元个数不足!");
  // The one frame is the state request made on opening; the refused exchanges sent nothing.
  EXPECT_EQ(server.frames().size(), 1u);

  // The next showing reads again.
  closeScreen("香香商店UI");
  // 88 13 is 0x1388, 5000. The last byte, 0x65, is 101: its units give goods 10 one exchange and
  // its hundreds give goods 11 one.
  openWith("88130000000000000065");  // 5000 sachets; goods 10 and 11 have one left.
  EXPECT_EQ(server.frames().size(), 2u);
  EXPECT_EQ(香香商店资源::持有香囊数量, 5000);
  shop().点击商品(10);
  shop().购买商品();
  EXPECT_EQ(takeToast(), "天元个数不足!");  // 5588.

  // After the success byte, ec 04 is 0x04ec, 1260. The last byte is now 1, so goods 10 keeps its
  // one exchange and goods 11 has none.
  server.reply("01 ec040000 000000 01");  // Goods 11 bought: 1260 left, and none more.
  shop().打开香香商店兑换();
  shop().点击商品(11);
  shop().购买商品();
  EXPECT_EQ(server.frames().back(), fmt::format("65{}0b00", kAccount));
  EXPECT_EQ(takeToast(), "购买成功!");
  EXPECT_FALSE(shown("道具信息页面"));
  EXPECT_EQ(seen("T当前拥有香囊"), "您当前持有香囊1260个");
  EXPECT_EQ(香香商店资源::道具剩余兑换次数.at(10), 1);
  EXPECT_EQ(香香商店资源::道具剩余兑换次数.at(11), 0);
  EXPECT_EQ(seen("商品11/兑换限制"), "每天0次");
  EXPECT_EQ(seen("商品10/兑换限制"), "限兑一次");  // Kind 4 keeps its template's text.
  EXPECT_EQ(seen("商品10/价格"), "X5588");
}

TEST_F(XiangxiangShop, AnExchangeWithNoGoodsClickedCarriesIndex0AndAFailureChangesNothing) {
  // Ten sachets cover the price of 1 for goods 0, so the exchange passes the local checks and is
  // sent.
  openWith("0a00000000000000000a");
  shop().购买商品();  // No answer is queued: the connection closes.
  EXPECT_EQ(server.frames().back(), fmt::format("65{}0000", kAccount));
  EXPECT_EQ(takeToast(), "购买失败!");
  server.reply("000000000000000000");
  shop().购买商品();
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(香香商店资源::持有香囊数量, 10);
  EXPECT_EQ(香香商店资源::道具剩余兑换次数.at(10), 0);
}

}  // namespace
