#include "core/net/reply.h"
#include "qi/boats/boat_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 行舟数据;

class Boats : public GameTest {
 protected:
  Boats() {
    今日行舟状态 = 0;
    当前行舟状态 = 空闲;
    行舟开始时间戳 = 0;
    持续时间倍数 = 0;
    持续时间 = 0;
    行舟弟子 = {1015, 0, 1007, 0};
    使用行舟令数量 = {2, 0, 1, 0};
    今日已使用行舟令数量 = 3;
  }

  static Reply reply(std::string_view hex) { return Reply(engine::fromHex(hex)); }
  static auto everything() {
    return std::tuple(今日行舟状态, 当前行舟状态, 今日已使用行舟令数量, 行舟开始时间戳, 持续时间倍数, 行舟弟子,
                      使用行舟令数量);
  }
};

// A trip under way sends its start, its length and its slots; an idle one stops after the day's counts, and
// the tokens chosen before it are taken off, since the server has spent none of them.
TEST_F(Boats, TheReadTakesTheSlotsOnlyWhileATripIsOn) {
  ASSERT_TRUE(行舟资源返回处理(reply("01 01 01 04  1027000000000000 03  f703 0000 ef03 0000  02 00 01 00")));
  EXPECT_EQ(everything(), std::tuple(1, 1, 4, 10000LL, 3, std::array{1015, 0, 1007, 0}, std::array{2, 0, 1, 0}));
  EXPECT_FLOAT_EQ(持续时间, 5400);

  当前行舟状态 = 空闲;
  使用行舟令数量 = {1, 0, 2, 0};
  ASSERT_TRUE(行舟资源返回处理(reply("01 00 00 00")));
  EXPECT_EQ(std::tuple(今日行舟状态, 当前行舟状态, 今日已使用行舟令数量), std::tuple(0, 0, 0));
  EXPECT_EQ(行舟弟子, (std::array{1015, 0, 1007, 0}));
  EXPECT_EQ(使用行舟令数量, (std::array{0, 0, 0, 0}));
}

TEST_F(Boats, AShortOrRefusedReadChangesNothing) {
  const auto before = everything();
  EXPECT_ANY_THROW(行舟资源返回处理(reply("01 01 01 04  1027000000000000 03  f703 0000 ef03 0000  02 00")));
  EXPECT_FALSE(行舟资源返回处理(reply("00")));
  EXPECT_FALSE(行舟资源返回处理(Reply()));
  EXPECT_EQ(everything(), before);
}

TEST_F(Boats, StartingSendsTheSlotsAndTheirTokens) {
  server.reply("01 e803000000000000 05000000 04");
  ASSERT_TRUE(行舟接口());
  EXPECT_EQ(server.frames().at(0), fmt::format("fd{}f7030000ef0300000200010000", kAccount));
  EXPECT_EQ(std::tuple(今日行舟状态, 当前行舟状态, 行舟开始时间戳, 持续时间倍数), std::tuple(1, 1, 1000LL, 4));
  EXPECT_FLOAT_EQ(持续时间, 7200);
  EXPECT_EQ(背包config::获取道具数量(寻宝符ID), 5);
}

TEST_F(Boats, AShortStartLeavesTheHarbourAsItWas) {
  背包config::修改物品数量(寻宝符ID, 3);
  const auto before = everything();
  EXPECT_ANY_THROW(行舟接口返回处理(reply("01 e803000000000000 0500")));
  EXPECT_FALSE(行舟接口返回处理(reply("00")));
  EXPECT_EQ(everything(), before);
  EXPECT_EQ(背包config::获取道具数量(寻宝符ID), 3);
}

// A disciple with two rewards, then one with three; the 金叶子 block is the screen's to hide.
TEST_F(Boats, CollectingReadsEachDisciplesRewards) {
  当前行舟状态 = 时间已到;
  资源管理器::银两 = 100;
  server.reply("01 02  f703 02 03000050c30000 200000c4090000  ef03 03 030000409c0000 20000010270000 05000014000000");
  const auto 归来 = 完成行舟接口();
  ASSERT_TRUE(归来);
  EXPECT_EQ(server.frames().at(0), fmt::format("67{}3d{}", kAccount, std::string(26, '0')));
  ASSERT_EQ(归来->size(), 2u);
  EXPECT_EQ(归来->at(0).弟子ID, 1015);
  EXPECT_THAT(归来->at(0).奖励, testing::ElementsAre(奖励展示Data(3, 0, 50000), 奖励展示Data(32, 0, 2500)));
  EXPECT_EQ(归来->at(1).奖励.size(), 3u);
  EXPECT_EQ(当前行舟状态, 空闲);
  EXPECT_EQ(使用行舟令数量, (std::array{0, 0, 0, 0}));
  EXPECT_EQ(行舟弟子, (std::array{1015, 0, 1007, 0}));
  EXPECT_EQ(资源管理器::银两, 100 + 50000 + 40000);
}

TEST_F(Boats, AShortCollectKeepsTheTripWaiting) {
  当前行舟状态 = 时间已到;
  资源管理器::银两 = 100;
  // The first disciple's rewards are whole; nothing is credited until the last one has been read.
  EXPECT_ANY_THROW(完成行舟接口返回处理(reply("01 02  f703 02 03000050c30000 200000c4090000  ef03 03 0300")));
  EXPECT_FALSE(完成行舟接口返回处理(reply("00")));
  EXPECT_EQ(当前行舟状态, 时间已到);
  EXPECT_EQ(使用行舟令数量, (std::array{2, 0, 1, 0}));
  EXPECT_EQ(资源管理器::银两, 100);
}

}  // namespace
