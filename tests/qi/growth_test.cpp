/*
 * Runs the requests that spend or earn 气海 against scripted replies: raising a qi's level,
 * advancing it by consuming a twin, and smelting. Each test queues replies in the order the
 * requests will take them, makes the call, then compares the qi, the points and the frames sent.
 * When the reply to the action itself is cut short, the call throws and the points stay as they
 * were.
 */
#include "qi/qi_changes.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 真气数据;

TEST(QiLevelUp, CostsFollowQualityAndLevel) {
  // The cost doubles with each step of quality and with each level: gold starts at 3840, and eight
  // doublings make 983040 at level 9.
  const std::tuple<int, int, int> cases[] = {
      // kind, level, qi-sea points for the next level
      {8, 1, 480},      // green
      {19, 1, 960},     // blue
      {28, 1, 1920},    // purple
      {43, 1, 3840},    // gold
      {43, 9, 983040},  // the dearest step
      {28, 9, 491520},
  };
  for (const auto& [kind, level, cost] : cases)
    EXPECT_EQ(根据等级算出下一级经验(真气运行Data(1, kind, level, 真气运行Data::未装备)), cost) << kind << " " << level;
}

class QiGrowth : public GameTest {
 protected:
  QiGrowth() { 资源管理器::气海 = 5000; }
};

TEST_F(QiGrowth, ALevelUpRaisesTheQiAndTakesTheServersTotal) {
  真气运行Data one(0x0102030405060708, 19, 3, 真气运行Data::未装备);
  // The eight bytes after the success byte are the new total, low byte first: 0x0258 is 600, which
  // replaces the 5000.
  server.reply("01 5802000000000000");
  ASSERT_TRUE(向服务器发送强化(one));
  EXPECT_EQ(one.真气等级, 4);
  EXPECT_EQ(资源管理器::气海, 600);
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ff{}1a080706050403020100", kAccount)));
}

TEST_F(QiGrowth, AFailedOrShortLevelUpChangesNothing) {
  真气运行Data one(7, 19, 3, 真气运行Data::未装备);
  server.reply("00");
  EXPECT_FALSE(向服务器发送强化(one));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  server.reply("01 5802");
  EXPECT_ANY_THROW(向服务器发送强化(one));
  EXPECT_EQ(one.真气等级, 3);
  EXPECT_EQ(资源管理器::气海, 5000);
}

TEST_F(QiGrowth, AnAdvanceConsumesTheTwinOnlyWhenItSucceeds) {
  for (const int id : {1, 2}) 真气列表.push_back(std::make_shared<真气运行Data>(id, 45, 1, 真气运行Data::未装备));
  // The reference stays valid through the advance, which takes qi 2 out of the list and leaves
  // this one in.
  auto& one = *真气列表.front();

  server.reply("01 5802");
  EXPECT_ANY_THROW(向服务器发送进阶(one, 2));
  server.reply("00");
  EXPECT_FALSE(向服务器发送进阶(one, 2));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(one.真气进阶等级, 0);
  EXPECT_EQ(真气列表.size(), 2u);
  EXPECT_EQ(资源管理器::气海, 5000);

  server.reply("01 e803000000000000");
  ASSERT_TRUE(向服务器发送进阶(one, 2));
  EXPECT_EQ(one.真气进阶等级, 1);
  EXPECT_EQ(资源管理器::气海, 1000);
  EXPECT_EQ(真气列表.size(), 1u);
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}bc0100000000000000020000000000000000", kAccount));
  真气列表.clear();
}

// The smelted qi are the server's to say, so the list is read again; this one reads back empty.
TEST_F(QiGrowth, ABatchSmeltCountsItsIdsAndAddsTheGain) {
  server.reply("01 2c01000000000000");
  // One empty page each for the list, the locks and the advances: no entries, and a next index of
  // zero that ends the reading.
  server.reply("01 0000 00000000");
  server.reply("01 0000 00000000");
  server.reply("01 0000 00000000");
  // 0x012c is 300, and a smelt's reply is a gain to add, not a total as after a level-up.
  EXPECT_EQ(向服务器发送批量熔炼({5, 0x0102}), 300);
  EXPECT_EQ(资源管理器::气海, 5300);
  EXPECT_EQ(server.frames().front(), fmt::format("ff{}42020500000000000000020100000000000000", kAccount));
  EXPECT_EQ(server.frames().at(1), fmt::format("ff{}190000000000", kAccount));

  server.reply("01 2c01");
  EXPECT_ANY_THROW(向服务器发送熔炼(真气运行Data(5, 8, 1, 真气运行Data::未装备)));
  EXPECT_EQ(资源管理器::气海, 5300);
  // The smelt is still the last frame, so a gain that cannot be read starts no list read.
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}41050000000000000000", kAccount));
}

// Whatever becomes of the list read that follows a smelt, the smelted qi must not stay in the list for good.
TEST_F(QiGrowth, ASmeltWhoseListReadFailsReadsTheListAgainLater) {
  // The first list read is refused; the second announces one entry and ends inside its id, so the
  // exception passes out through the smelt.
  const std::pair<const char*, bool> rereads[] = {{"00", false}, {"01 0100 0500", true}};
  for (const auto& [reread, throws] : rereads) {
    // Cleared on each pass, so that a true afterwards comes from this smelt.
    需要读取真气列表 = false;
    server.reply("01 6400000000000000");
    server.reply(reread);
    if (throws) EXPECT_ANY_THROW(向服务器发送熔炼(真气运行Data(5, 8, 1, 真气运行Data::未装备))) << reread;
    else EXPECT_EQ(向服务器发送熔炼(真气运行Data(5, 8, 1, 真气运行Data::未装备)), 100) << reread;
    EXPECT_TRUE(static_cast<bool>(需要读取真气列表)) << reread;
    takeToast();
  }
  // Both smelts credited their 100, even the one that threw: the gain is stored before the list is
  // read.
  EXPECT_EQ(资源管理器::气海, 5200);
}

}  // namespace
