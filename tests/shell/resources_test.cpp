/*
 * Checks the player's resource variables: filling them from the server, recovering the pools over
 * time, and the sums for spending and levelling. All of them are global, so each test sets the
 * values it depends on before it acts.
 */
#include "shell/player/resources.h"

#include "core/util/math_tools.h"
#include "shell/tutorial/guidance.h"
#include "support/game_test.h"

using namespace 资源管理器;
using QRTM::数学工具::获取系统时间戳;
using testing::ElementsAre;

using Resources = GameTest;

TEST_F(Resources, ReadAllFillsTheStoreAndSetsTheClock) {
  // The values are little-endian and follow each other without gaps: 3c00 is level 60. Silver is
  // 0000000001000000, or 2^32, which a 32-bit read would lose. The name is a length byte, 03, and
  // then its UTF-8 bytes.
  const std::string reply =
      "01"
      "3c00"
      "10270000"
      "0300"  // level, experience, VIP
      "01010000"
      "02020000"
      "0000000001000000"
      "05"  // currencies, weather
      "0b000000"
      "0c000000"
      "0d000000"  // pools
      "1500000000000000"
      "1600000000000000"
      "1700000000000000"  // their stamps
      "1f000000"
      "20000000"
      "29"
      "21000000"
      "0000000010000000"  // 功力, 参悟, tutorial, 气势, time
      "03e4ba91"
      "02"
      "22000000"
      "03"
      "01";  // name and the last counters
  // The second read must give the same clock as the first, so a time from the server replaces the
  // earlier one and does not add to it.
  for (int read = 0; read < 2; ++read) {
    server.reply(reply);
    ASSERT_TRUE(向服务器读取资源信息());
    EXPECT_EQ(获取系统时间戳(), std::int64_t{16} << 32);
  }
  EXPECT_EQ(server.frames().at(0), fmt::format("e3{}00", kAccount));
  EXPECT_THAT((std::vector{等级, Vip等级, 元宝, 金叶子, 天气}), ElementsAre(60, 3, 257, 514, 5));
  EXPECT_THAT((std::vector{体力, 元气, 精力}), ElementsAre(11, 12, 13));
  EXPECT_THAT((std::vector{上次恢复体力时间戳, 上次恢复元气时间戳, 上次恢复精力时间戳}), ElementsAre(21, 22, 23));
  EXPECT_THAT((std::vector{功力num, 参悟经验, Guidance::引导进度, 气势, 广告积分, 领取过神秘码}),
              ElementsAre(31, 32, 41, 33, 34, 1));
  EXPECT_EQ(银两, std::int64_t{1} << 32);
  EXPECT_EQ(当前门派经验, 10000);
  EXPECT_EQ(门派名字, "云");

  EXPECT_FALSE(向服务器读取资源信息());
  EXPECT_EQ(takeToast(), "");

  // Cut short in its last byte: nothing of it is taken.
  server.reply("01 3d00" + reply.substr(6, reply.size() - 8));
  EXPECT_ANY_THROW(向服务器读取资源信息());
  // The cut reply carried level 61 in its first field, so a level of 60 shows that the early
  // fields were not stored before the end was missed.
  EXPECT_EQ(等级, 60);
  EXPECT_EQ(广告积分, 34);
}

TEST_F(Resources, ThePillStockKeepsWhatTheReplyLeavesOut) {
  更新丹药("101", 4);
  // One entry, id 0x66 = 102 with 9 pieces. The stock is keyed by the id as text, and pill 101,
  // which the reply does not name, keeps its 4.
  server.reply(
      "01"
      "0100"
      "6600"
      "09000000");
  EXPECT_TRUE(向服务器读取丹药库存());
  EXPECT_EQ(丹药库存, (std::map<std::string, int>{{"101", 4}, {"102", 9}}));

  EXPECT_FALSE(向服务器读取丹药库存());
  EXPECT_EQ(takeToast(), "丹药库存读取失败");
}

TEST_F(Resources, APoolIsAskedForOncePerInterval) {
  体力 = 30;
  use体力(1);
  精力 = 3;
  // 1799 seconds is one short of the 1800 after which a pool may be asked for.
  上次恢复精力时间戳 = 获取系统时间戳() - 1799;
  恢复到期的资源();
  EXPECT_THAT(server.frames(), testing::IsEmpty());

  // Now the pool is due. The first call sends a request that gets no reply; the second must stay
  // quiet, or a lost connection would bring a request and a toast on each call.
  --上次恢复精力时间戳;
  恢复到期的资源();
  恢复到期的资源();
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("f0{}0200", kAccount)));
  EXPECT_EQ(takeToast(), "恢复失败!");
  EXPECT_EQ(精力, 3);

  上次恢复体力时间戳 -= 1800;
  server.reply(
      "01"
      "1e000000"
      "0700000000000000");
  恢复到期的资源();
  // Both the amount, 0x1e = 30, and the new stamp are taken from the reply.
  EXPECT_EQ(体力, 30);
  EXPECT_EQ(上次恢复体力时间戳, 7);
}

TEST(ResourceSums, LeavesAreSpentBeforeIngots) {
  const struct {
    int leaves, ingots, leavesLeft, ingotsLeft;
    bool paid;
  } cases[] = {
      {300, 400, 0, 200, true}, {600, 400, 100, 400, true}, {100, 400, 0, 0, true}, {100, 100, 100, 100, false}};
  for (const auto& c : cases) {
    金叶子 = c.leaves;
    元宝 = c.ingots;
    EXPECT_EQ(消耗金叶子与元宝(500), c.paid);
    EXPECT_EQ(std::pair(金叶子, 元宝), std::pair(c.leavesLeft, c.ingotsLeft));
  }
  // Builds on the refused last case, which left 100 ingots.
  EXPECT_FALSE(消耗元宝(101));
  EXPECT_TRUE(消耗元宝(100));
  EXPECT_EQ(元宝, 0);
}

TEST(ResourceSums, ExperienceCanPassSeveralLevels) {
  等级 = 1;
  当前门派经验 = 0;
  EXPECT_EQ(get经验显示(), "经验:0/25");
  // Level 1 takes 25 and level 2 takes 54, so 82 points reach level 3 with 3 left over.
  add门派经验(25 + 54 + 3);
  EXPECT_EQ(等级, 3);
  EXPECT_EQ(get经验显示(), "经验:3/99");
}
