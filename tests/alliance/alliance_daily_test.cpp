#include "alliance/hall/alliance_daily.h"

#include "core/util/math_tools.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

struct AllianceDaily : GameTest, 联盟日常 {
  using 联盟日常::参拜盟主接口;
  using 联盟日常::向服务器出拳;
  using 联盟日常::向服务器点睛;
  using 联盟日常::向服务器读取参拜盟主信息;
  using 联盟日常::读取猜拳信息接口;

  int 读猜拳() {
    int 待报 = -1;
    读取猜拳信息接口(待报);
    return 待报;
  }
};

// Each text's length decides where the next field starts.
TEST_F(AllianceDaily, TheWorshipReadFindsEachFieldBehindTheNamesBeforeIt) {
  server.reply("01 06e5bca0e4b889 e903 03e794b2");  // 张三, 1001, 甲
  ASSERT_TRUE(向服务器读取参拜盟主信息());
  EXPECT_EQ(server.frames().back(), fmt::format("a2{}00", kAccount));
  EXPECT_EQ(std::tie(参拜盟主盟主名字, 参拜盟主一号位弟子ID, 参拜盟主联盟名字), std::tuple("张三", 1001, "甲"));

  server.reply("01 03e794b2 0100");  // cut short before the alliance's name
  EXPECT_ANY_THROW(向服务器读取参拜盟主信息());
  server.reply("00");
  EXPECT_FALSE(向服务器读取参拜盟主信息());
  EXPECT_EQ(takeToast(), "资源获取失败!");
  EXPECT_EQ(std::tie(参拜盟主盟主名字, 参拜盟主一号位弟子ID, 参拜盟主联盟名字), std::tuple("张三", 1001, "甲"));
}

TEST_F(AllianceDaily, TheAffairsReplySetsTheAllianceAndTheBalances) {
  资源管理器::元宝 = 60;
  资源管理器::金叶子 = 40;
  server.reply("01 0300 e8030000 0a000000 3c000000 00000000");
  ASSERT_TRUE(向服务器点睛(2));
  EXPECT_EQ(server.frames().back(), fmt::format("a4{}0200", kAccount));
  EXPECT_EQ(takeToast(), "联盟事务已完成!");
  EXPECT_EQ(std::tie(今日是否点睛, 联盟等级, 联盟经验, 资源管理器::侠义值), std::tuple(1, 3, 1000, 10));
  EXPECT_EQ(std::tie(资源管理器::元宝, 资源管理器::金叶子), std::tuple(60, 0));

  今日是否点睛 = 0;
  server.reply("01 0400 e8030000 0a000000 3c000000 0000");
  EXPECT_ANY_THROW(向服务器点睛(1));
  EXPECT_EQ(std::tie(今日是否点睛, 联盟等级, 资源管理器::金叶子), std::tuple(0, 3, 0));
  server.reply("00");
  EXPECT_FALSE(向服务器点睛(1));
  EXPECT_EQ(takeToast(), "宗盟事务失败!");
  server.hangUp();
  EXPECT_FALSE(向服务器点睛(1));
  EXPECT_EQ(takeToast(), "联盟事务失败!");
}

TEST_F(AllianceDaily, AWorshipPaysOnlyWhenAccepted) {
  资源管理器::元宝 = 10;
  int 获得 = 0;
  server.reply("01 64000000");
  ASSERT_TRUE(参拜盟主接口(获得));
  EXPECT_EQ(std::tie(获得, 资源管理器::元宝, 今日参拜盟主次数), std::tuple(100, 110, 1));
  server.reply("00");
  EXPECT_FALSE(参拜盟主接口(获得));
  EXPECT_EQ(takeToast(), "");
  server.hangUp();
  EXPECT_FALSE(参拜盟主接口(获得));
  EXPECT_EQ(takeToast(), "参拜盟主失败!");
  EXPECT_EQ(std::tie(资源管理器::元宝, 今日参拜盟主次数), std::tuple(110, 1));
}

// An unanswered record has no B at all: the next record's result byte follows A's hand.
TEST_F(AllianceDaily, TheGuessingReadWalksRecordsWithAndWithoutAnAnswer) {
  const auto 银两 = 资源管理器::银两;
  const auto 道具 = 背包config::获取道具数量(3);
  server.reply(
      "01 1100000000000000 2200000000000000 01 01 06e794b2e5ae97"  // ended, thrown, won, 1 play, 甲宗 waits
      " 03"
      " 04 03e794b2 02 00"           // 甲 threw 棒子, nobody answered
      " 01 03e4b999 01 03e4b899 03"  // 乙 threw 老虎 and beat 丙's 鸡
      " 03 03e4b88a 02 03e4b88b 02");
  EXPECT_EQ(读猜拳(), 胜利);
  EXPECT_EQ(std::tie(上次猜拳结束时间戳, 守方出拳时间戳, 今日猜拳次数, 守方名字), std::tuple(0x11, 0x22, 1, "甲宗"));
  ASSERT_EQ(联盟猜拳战绩List.size(), 3u);
  EXPECT_EQ(联盟猜拳战绩List.at(0).显示文字(), "甲出棒子 30分钟无人应对 得到50培养丹");
  EXPECT_EQ(联盟猜拳战绩List.at(1).显示文字(), "乙出老虎,丙出鸡 乙获胜 得到50培养丹");
  EXPECT_EQ(联盟猜拳战绩List.at(2).显示文字(), "上出棒子,下出棒子 平局 无人获胜");
  EXPECT_EQ(资源管理器::银两, 银两 + 猜拳奖励银两);
  EXPECT_EQ(背包config::获取道具数量(3), 道具 + 猜拳奖励道具数量);

  // Cut inside the last record: nothing is taken, the reward least of all.
  server.reply("01 0100000000000000 0200000000000000 01 02 00 01 01 03e794b2 01 03e4b9");
  EXPECT_ANY_THROW(读猜拳());
  EXPECT_EQ(std::tie(今日猜拳次数, 守方名字), std::tuple(1, "甲宗"));
  EXPECT_EQ(联盟猜拳战绩List.size(), 3u);
  EXPECT_EQ(资源管理器::银两, 银两 + 猜拳奖励银两);
}

// Another member answered the defender: there is nothing to report to the player, and nobody waits any more.
TEST_F(AllianceDaily, AGuessingReadWithoutADefenderClearsTheOneShownBefore) {
  守方名字 = "甲宗";
  server.reply("01 0500000000000000 0000000000000000 00 01 00 00");
  EXPECT_EQ(读猜拳(), 无对手);
  EXPECT_EQ(server.frames().back(), fmt::format("a5{}00", kAccount));
  EXPECT_EQ(std::tie(上次猜拳结束时间戳, 今日猜拳次数, 守方名字), std::tuple(5, 1, ""));
  EXPECT_TRUE(联盟猜拳战绩List.empty());
}

TEST_F(AllianceDaily, APlayWithNobodyWaitingMakesThePlayerTheDefender) {
  资源管理器::门派名字 = "青云宗";
  守方名字 = "甲宗";
  server.reply("01 00");
  ASSERT_TRUE(向服务器出拳(3));
  EXPECT_EQ(server.frames().back(), fmt::format("a6{}0300", kAccount));
  EXPECT_EQ(std::tie(今日猜拳次数, 猜拳胜负结果, 守方名字), std::tuple(1, 0, "青云宗"));

  server.reply("01 02");
  ASSERT_TRUE(向服务器出拳(1));
  EXPECT_EQ(std::tie(今日猜拳次数, 猜拳胜负结果, 守方名字), std::tuple(2, 2, ""));
  server.reply("00");
  EXPECT_FALSE(向服务器出拳(1));
  server.hangUp();
  EXPECT_FALSE(向服务器出拳(1));
  EXPECT_EQ(takeToast(), "猜拳失败!");
  EXPECT_EQ(今日猜拳次数, 2);
}

TEST(AllianceWorship, TheSignUpIsTheMondayAfterToday) {
  using QRTM::数学工具::toStamp;
  const auto 零点 = [](int y, int m, int d) { return toStamp(engine::DateTime::of(y, m, d, 0, 0)); };
  const std::pair<engine::DateTime, std::int64_t> cases[] = {
      {engine::DateTime::of(2025, 6, 16, 9, 30), 零点(2025, 6, 23)},   // a Monday: a week on
      {engine::DateTime::of(2025, 6, 22, 23, 59), 零点(2025, 6, 23)},  // a Sunday: the next day
      {engine::DateTime::of(2025, 6, 12, 10, 0), 零点(2025, 6, 16)},
  };
  for (const auto& [现在, 周一] : cases) EXPECT_EQ(联盟日常::下周一零点(现在), 周一) << 周一;
}

}  // namespace
