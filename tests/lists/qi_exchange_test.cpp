/*
 * Exchanges one qi for another kind through the real screen and checks price, request and
 * balances. choose leaves the screen ready to confirm; a test then sets the balances and queues
 * the reply before it taps.
 */
#include "core/util/notifications.h"
#include "lists/qi_exchange/qi_exchange_screen.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class QiExchange : public GameTest {
 protected:
  // One spare qi of kind 45 at advancement tier 3, given up, and kind 50 wanted.
  void choose() {
    auto 一个 = std::make_shared<真气运行Data>(0x0102030405, 45, 1, 真气运行Data::未装备);
    一个->真气进阶等级 = 3;
    真气数据::真气列表 = {一个};
    真气数据::需要读取真气列表 = false;
    UIManager::instance->OpenUI("真气交换");
    finger.settle();
    notify("选择消耗真气", 0);
    finger.tap("真气种类50");
  }
};

TEST_F(QiExchange, PaysByTheTierInPurpleStonesAlone) {
  EXPECT_EQ(真气兑换C::价格(0), 1000);
  EXPECT_EQ(真气兑换C::价格(1), 2000);
  EXPECT_EQ(真气兑换C::价格(2), 4000);
  // The price doubles from 1000 per tier up to 8000 at tier 3; a tier past that falls back to
  // 1000.
  EXPECT_EQ(真气兑换C::价格(4), 1000);

  choose();
  EXPECT_EQ(finger.find("T价格").text, "8000");
  资源管理器::元宝 = 7999;
  资源管理器::金叶子 = 100000;
  const auto before = server.frames().size();
  finger.tap("确认交换按钮");
  EXPECT_EQ(takeToast(), "灵石不足，无法转换");
  EXPECT_EQ(server.frames().size(), before);

  资源管理器::元宝 = 8000;
  // The reply carries the new balances, 1000 in four bytes and 10 in eight. They replace the old
  // ones; the price is not subtracted locally.
  server.reply("01" + std::string("e8030000") + "0a00000000000000");
  finger.tap("确认交换按钮");
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}c0{}{}00", kAccount, "0504030201000000", "3200"));
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::气海), std::tuple(1000, 10));
  EXPECT_TRUE(真气数据::需要读取真气列表);
  EXPECT_EQ(finger.find("真气名字").text, "放入真气");
}

TEST_F(QiExchange, AnAnswerCutShortChangesNothing) {
  choose();
  资源管理器::元宝 = 8000;
  资源管理器::气海 = 3;
  // The second balance has two of its eight bytes, so the first, though complete, must not be
  // stored either.
  server.reply("01" + std::string("e8030000") + "0a00");
  finger.tap("确认交换按钮");
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::气海), std::tuple(8000, 3));
  EXPECT_FALSE(真气数据::需要读取真气列表);
}

}  // namespace
