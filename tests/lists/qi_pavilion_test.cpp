/*
 * Drives the pavilion's screen with made-up replies: the offers with the time of the next free
 * refresh, then purchases and refreshes. open queues the offers, opens the screen and notes how
 * many frames have gone out, so that sent returns what a test itself caused. Balances have to be
 * set after open and before the tap that checks them.
 */
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "lists/qi_pavilion/qi_pavilion_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using 商品 = 灵气阁数据::运行data_;

// Little-endian, in hex.
std::string le(std::int64_t value, int width) {
  std::string hex;
  // Takes the lowest byte first, so le(300, 2) gives 2c01. The unsigned cast keeps the shift well
  // defined for negative values.
  for (int i = 0; i < width; ++i) hex += fmt::format("{:02x}", (static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
  return hex;
}

// Pearl 169 x2 for 300 fragments, bought, in the odd currency 2; then five of item 198 x30 for 20 stones.
const std::string kRows = "a9000200022c0102" + std::string("c6001e0000140000") + "c6001e0000140000" +
                          "c6001e0000140000" + "c6001e0000140000" + "c6001e0000140000";

class QiPavilion : public GameTest {
 protected:
  static std::string offers(std::int64_t secondsToFree) {
    // The free refresh is sent as an absolute time, so it is worked out from the clock at the
    // moment of the call.
    return "01" + le(QRTM::数学工具::获取系统时间戳() + secondsToFree, 8) + kRows;
  }

  void open(std::int64_t secondsToFree) {
    server.reply(offers(secondsToFree));
    UIManager::instance->OpenUI("灵气阁");
    finger.settle();
    seen = server.frames().size();
  }

  // The frames since the screen was opened.
  std::vector<std::string> sent() {
    auto all = server.frames();
    return {all.begin() + static_cast<std::ptrdiff_t>(seen), all.end()};
  }

  std::string countdown() const { return finger.find("T刷新免费倒计时").text; }

  std::size_t seen = 0;
};

TEST_F(QiPavilion, ReadsSixRowsAndTheFreeTimeFromTheReply) {
  open(3661);
  const auto first = GameMainData::行<灵气阁数据>(0);
  EXPECT_EQ(std::tuple(first->序号, first->道具ID, first->数量, first->货币类型, first->售价, first->购买情况),
            std::tuple(0, 169, 2, 2, 300, 2));
  EXPECT_EQ(first->T购买文字(), "已购买");
  EXPECT_FALSE(first->元宝开关());
  EXPECT_FALSE(first->灵珠碎片开关());
  EXPECT_THAT(first->T灵珠名字(), testing::EndsWith(" x2"));
  EXPECT_EQ(GameMainData::行<灵气阁数据>(5)->序号, 5);
  EXPECT_TRUE(GameMainData::行<灵气阁数据>(5)->元宝开关());
  EXPECT_EQ(countdown(), "1小时1分1秒后可免费刷新");

  // A reply one row short keeps the rows and the time that were there.
  const auto before = 灵气阁C::下次免费刷新时间戳;
  // Five rows of 16 hex digits and three bytes of the sixth: the time at the front is complete,
  // yet it must wait for the rows.
  server.reply("01" + le(before + 50, 8) + kRows.substr(0, 5 * 16 + 6));
  EXPECT_ANY_THROW(GameMainData::灵气阁初始化数据());
  EXPECT_EQ(灵气阁C::下次免费刷新时间戳, before);
  EXPECT_EQ(GameMainData::行<灵气阁数据>(0), first);
}

TEST_F(QiPavilion, CountsDownToTheFreeRefresh) {
  open(59);
  EXPECT_EQ(countdown(), "0小时0分59秒后可免费刷新");
  harness.wait(60s);
  EXPECT_EQ(countdown(), "本次刷新免费");
}

TEST_F(QiPavilion, AnyRowNotMarkedOneIsOfferedAndPaidInFragments) {
  open(100);
  背包config::修改物品数量(灵气阁C::灵珠碎片ID, 299);
  // The row's state is 2, not 1, so the tap goes on to the price, where 299 of 300 fragments are
  // too few.
  finger.tap("操作0");
  EXPECT_EQ(takeToast(), "灵珠碎片不足");
  背包config::修改物品数量(灵气阁C::灵珠碎片ID, 300);
  // After the item and its count come three balances: 7 stones, 8 gold leaves and 0 fragments. The
  // second reply answers the reload of the offers that follows a purchase.
  server.reply("01" + std::string("00a90002000000") + le(7, 4) + le(8, 4) + le(0, 4));
  server.reply(offers(100));
  finger.tap("操作0");
  EXPECT_EQ(takeToast(), "购买成功");
  EXPECT_THAT(sent(), testing::ElementsAre(fmt::format("ff{}a10000", kAccount), fmt::format("ff{}a000", kAccount)));
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子, 背包config::获取道具数量(灵气阁C::灵珠碎片ID)),
            std::tuple(7, 8, 0));
}

TEST_F(QiPavilion, APurchaseCutShortChangesNothing) {
  open(100);
  资源管理器::元宝 = 20;
  资源管理器::金叶子 = 0;
  // The first of the three balances is there and the other two are missing, so the stones must
  // stay at 20.
  server.reply("01" + std::string("00c6001e000000") + le(0, 4));
  finger.tap("操作0#1");
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(std::tuple(资源管理器::元宝, 背包config::获取道具数量(灵气阁C::灵珠碎片ID)), std::tuple(20, 0));
}

TEST_F(QiPavilion, ARefreshGoesOutWhenFreeOrWithATokenOrTwentyStones) {
  struct Case {
    std::int64_t secondsToFree;
    int tokens, stones;
    bool sent;
  };
  // Nineteen stones are one too few; each later case meets exactly one of the three conditions.
  for (const auto& [secondsToFree, tokens, stones, sent] :
       {Case{100, 0, 19, false}, Case{100, 0, 20, true}, Case{100, 1, 0, true}, Case{0, 0, 0, true}}) {
    SCOPED_TRACE(fmt::format("{} s, {} tokens, {} stones", secondsToFree, tokens, stones));
    open(secondsToFree);
    背包config::修改物品数量(灵气阁C::刷新令ID, tokens);
    资源管理器::元宝 = stones;
    资源管理器::金叶子 = 0;
    // A refusal is enough, since the case is about whether the request goes out.
    if (sent) server.reply("00");
    finger.tap("刷新灵珠按钮");
    if (sent) {
      EXPECT_EQ(takeToast(), "网络波动,刷新未成功,请稍后重试!");
      // The loop's own sent hides the method, hence this->.
      EXPECT_THAT(this->sent(), testing::ElementsAre(fmt::format("ff{}a200", kAccount)));
    } else {
      EXPECT_EQ(takeToast(), "灵石不足，无法刷新");
      EXPECT_TRUE(this->sent().empty());
    }
    // Closing lets the next case open the screen afresh with its own time.
    UIManager::instance->关闭所有UI();
  }
}

}  // namespace
