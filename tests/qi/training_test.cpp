/*
 * Checks the price of a further practice step and the three exchanges of a practice run: reading
 * its state, practising and collecting. The tests on the fixture queue a reply in hex, call the
 * client function, then look at the returned state, the toast and the shared resource variables.
 * Those variables are global, so the fixture sets two of them to known values first.
 */
#include "qi/training/training_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 练功数据;

TEST(QiTraining, GoingOnCostsMoreAsTheRunGrows) {
  const std::pair<int, int> cases[] = {{1, 50}, {2, 50}, {3, 80}, {4, 160}, {0, 0}, {5, 0}};
  for (const auto& [steps, price] : cases) EXPECT_EQ(继续练功价格(steps), price) << steps;
}

class QiTrainingReplies : public GameTest {
 protected:
  QiTrainingReplies() {
    资源管理器::元宝 = 1;
    资源管理器::金叶子 = 2;
  }
};

TEST_F(QiTrainingReplies, TheStateGivesPracticesAndTheRunOnlyFromAWholeReply) {
  // After the status byte the values are little-endian: 0200 is 2 and 5802 is 0x0258 = 600.
  server.reply("01 0200 03 02 5802");
  const auto 状态 = 向服务器读取资源信息();
  ASSERT_TRUE(状态);
  EXPECT_EQ(std::tuple(状态->已练功次数, 状态->当前练功进度, 状态->当前翻倍系数, 状态->累计未收功力),
            std::tuple(2, 3, 2, 600));
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("cf{}00", kAccount)));
  server.reply("01 0200 03");
  EXPECT_ANY_THROW(向服务器读取资源信息());
  // No reply is queued for this call, so it comes back empty with a toast, where the truncated
  // reply above throws.
  EXPECT_FALSE(向服务器读取资源信息());
  EXPECT_EQ(takeToast(), "资源获取失败!");
}

TEST_F(QiTrainingReplies, APracticeWritesBalancesPillsAndTheRun) {
  server.reply("01 10270000 204e0000 09000000 03000000 0200 03 02 5802");
  const auto 状态 = 练功接口(true);
  ASSERT_TRUE(状态);
  EXPECT_EQ(std::tuple(状态->已练功次数, 状态->当前练功进度, 状态->当前翻倍系数, 状态->累计未收功力),
            std::tuple(2, 3, 2, 600));
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子), std::tuple(10000, 20000));
  EXPECT_EQ(std::tuple(背包config::获取道具数量(练功丹ID), 背包config::获取道具数量(好运丹ID)), std::tuple(9, 3));
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("d0{}0100", kAccount)));
}

TEST_F(QiTrainingReplies, AShortOrRefusedPracticeChangesNothing) {
  // Both balances arrive whole and only the end of the run is cut off. They must still keep the
  // fixture's 1 and 2, so nothing may be stored before the whole reply has been read.
  server.reply("01 10270000 204e0000 09000000 03000000 0200 03");
  EXPECT_ANY_THROW(练功接口(false));
  server.reply("00");
  EXPECT_FALSE(练功接口(false));
  EXPECT_EQ(takeToast(), "网络波动,练功未成功,请稍后重试!");
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子), std::tuple(1, 2));
}

TEST_F(QiTrainingReplies, CollectingWritesThePowerTotal) {
  server.reply("01 0300 a0860100");
  EXPECT_EQ(收攻方法(), 3);
  EXPECT_EQ(资源管理器::功力num, 100000);
  server.reply("00");
  EXPECT_FALSE(收攻方法());
  EXPECT_EQ(takeToast(), "");
}

}  // namespace
