/*
 * Runs the tournament parsers over hand-written bytes and compares the fields. Numbers are
 * little-endian, and a name is its byte length followed by UTF-8. Where a test checks that nothing
 * remains, it proves that the parser consumed exactly the reply, which the field checks alone
 * would not show.
 */
#include "alliance/tournament/tournament_records.h"
#include "engine/codecs.h"
#include "support/game_test.h"

namespace {

using namespace 紫禁之巅解析;

// Three contestants make two records; each is its two names and then 34 bytes, so a misstep shifts the second.
TEST(Tournament, ReadsABracketOfAnOddCount) {
  // Status 1, 2 bets, 3 contestants: (3 + 1) / 2 gives two records. A side takes 8 + 2 + 1 + 1 + 1
  // = 13 bytes, and the bets and result take the last 8.
  const std::string hex =
      "01 02 03"
      // "甲" against a bye
      " 03e794b2 00"
      " 0100000000000000 e903 3c 02 44"
      " 0000000000000000 0000 00 00 00"
      " 01 02 0300 0400 01 01"
      // "乙" against "丙"
      " 03e4b999 03e4b899"
      " 0807060504030201 ea03 ff 03 00"
      " 0900000000000000 fdff 32 01 64"
      " 00 00 feff 5000 00 02";
  Reply reply(engine::fromHex(hex));
  const auto 表 = 读取对阵表(reply);

  EXPECT_EQ(reply.remaining(), 0);
  EXPECT_EQ(表.当前轮次押注次数, 2);
  ASSERT_EQ(表.场次.size(), 2u);
  const auto &首 = 表.场次.at(0), &次 = 表.场次.at(1);
  // The right name has length 0 and is read as 轮空.
  EXPECT_EQ(std::tie(首.左对阵者, 首.右对阵者), std::tuple("甲", "轮空"));
  EXPECT_EQ(std::tie(首.左玩家ID, 首.左头像id, 首.左等级, 首.左区服, 首.左剩余血量), std::tuple(1, 1001, 60, 2, 68));
  EXPECT_EQ(std::tie(首.押注方向, 首.押注类型, 首.左侧押注人数, 首.右侧押注人数, 首.押注领取情况, 首.胜负情况),
            std::tuple(1, 2, 3, 4, 1, 1));
  EXPECT_EQ(std::tie(次.左对阵者, 次.右对阵者), std::tuple("乙", "丙"));
  EXPECT_EQ(std::tie(次.左玩家ID, 次.左头像id, 次.左等级, 次.左区服), std::tuple(0x0102030405060708, 1002, 255, 3));
  // Bytes fdff must give -3 while the level ff above gives 255: the 16-bit field is signed, the
  // level is not.
  EXPECT_EQ(std::tie(次.右玩家ID, 次.右头像id, 次.右等级, 次.右区服, 次.右剩余血量), std::tuple(9, -3, 50, 1, 100));
  EXPECT_EQ(std::tie(次.左侧押注人数, 次.右侧押注人数, 次.胜负情况), std::tuple(-2, 80, 2));
  EXPECT_FALSE(次.左胜());
}

TEST(Tournament, ABracketCutShortThrows) {
  // Two contestants promise one record, but it ends after the left id, 26 bytes short.
  Reply reply(engine::fromHex("01 00 02 03e794b2 00 0100000000000000"));
  EXPECT_THROW(读取对阵表(reply), std::exception);
}

TEST(Tournament, ReadsTheStateAndTheBetAndTheRewardTiers) {
  Reply 状态(engine::fromHex("01 01 05 00 03"));
  const auto 信息 = 读取赛事信息(状态);
  EXPECT_EQ(std::tie(信息.报名情况, 信息.当前阶段, 信息.筛选结果, 信息.第一阶段选择的加成), std::tuple(1, 5, 0, 3));

  Reply 押注(engine::fromHex("01 0400 ffff 00e1f50500000000 64000000 28000000"));
  const auto 结果 = 读取押注结果(押注);
  EXPECT_EQ(押注.remaining(), 0);
  EXPECT_EQ(std::tie(结果.左侧押注人数, 结果.右侧押注人数, 结果.银两, 结果.元宝, 结果.金叶子),
            std::tuple(4, -1, 100000000, 100, 40));

  // Eligibility and claim alternate, tier by tier.
  Reply 档位(engine::fromHex("01 0101 0100 0000 0000 0000 0001"));
  const auto 领取 = 读取奖励领取情况(档位);
  EXPECT_EQ(领取.资格, (std::array{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(领取.情况, (std::array{1, 0, 0, 0, 0, 1}));
}

TEST(Tournament, ReadsTheChampionOrItsAbsence) {
  Reply 冠军(engine::fromHex("01 03e794b2 e903 01"));
  const auto 有 = 读取参拜信息(冠军);
  EXPECT_EQ(冠军.remaining(), 0);
  EXPECT_EQ(std::tie(有.名字, 有.头像, 有.今日参拜情况), std::tuple("甲", 1001, 1));

  // An empty name ends the reply: no further field follows it, and reading on would run out of
  // bytes.
  Reply 无人(engine::fromHex("01 00"));
  EXPECT_EQ(读取参拜信息(无人).名字, "");
  EXPECT_EQ(无人.remaining(), 0);
}

}  // namespace
