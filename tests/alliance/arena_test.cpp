/*
 * Checks the points paid by arena rank and the parsing of the rank arena's and the ladder's
 * replies. Records have no separators: each field starts where the last one ended, so the tests
 * look at late fields and leftover bytes, where a wrong width would show. Robots take their names
 * from a shared table.
 */
#include "alliance/arena/ladder_store.h"
#include "alliance/arena/rank_arena.h"
#include "core/net/frame.h"
#include "data/robot_names.h"
#include "engine/codecs.h"
#include "support/game_test.h"

namespace {

TEST(RankArena, PaysByRank) {
  // Ranks 11 and 20 share one band while 10 and 21 fall outside it, which pins both of its ends.
  // Rank 0 and anything past 1200 earn nothing.
  const std::pair<int, int> cases[] = {{0, 0},       {1, 43200},    {10, 30960},  {11, 30240},
                                       {20, 30240},  {21, 29520},   {100, 24480}, {101, 23760},
                                       {201, 23040}, {1200, 16560}, {1201, 0}};
  for (const auto& [rank, points] : cases) EXPECT_EQ(根据排名获取此排名积分(rank), points) << rank;
}

// Each opponent fills 35 bytes and its name: a misstep would shift the second record's rank and id.
TEST(RankArena, ReadsOpponentsAheadAndBehind) {
  // The header gives rank 5, 1000 points, one opponent ahead and one behind. The 35 bytes are rank
  // 2, sect 8, level 2, name length 1, lineup 14 and avatar 8.
  const std::string hex =
      "01 0500 e8030000 01 01"
      // rank 4, sect 0x0102030405060708, level 60, "乙", lineup 1001, avatar 1 to 8
      " 0400 0807060504030201 3c00 03e4b999 e903000000000000000000000000 0102030405060708"
      // rank 6, a robot: no name
      " 0600 0900000000000000 3200 00 ea03000000000000000000000000 0000000000000000";
  Reply reply(engine::fromHex(hex));
  const auto 信息 = 论剑信息::读取(reply);

  EXPECT_EQ(reply.remaining(), 0);
  EXPECT_EQ(std::tie(信息.当前排名, 信息.论剑积分), std::tuple(5, 1000));
  const auto &前 = 信息.论剑_在我之前List.at(0), &后 = 信息.论剑_在我之后List.at(0);
  EXPECT_EQ(std::tie(前.排名, 前.门派ID, 前.等级, 前.门派名字, 前.is机器人),
            std::tuple(4, 0x0102030405060708, 60, std::string("乙"), false));
  EXPECT_EQ(前.阵容.front(), 1001);
  EXPECT_EQ(前.头像数据, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(std::tie(后.排名, 后.门派ID, 后.等级, 后.is机器人), std::tuple(6, 9, 50, true));
  EXPECT_EQ(后.门派名字, GameConfig::论剑机器人名字.at(6));
  EXPECT_EQ(后.阵容.front(), 1002);
}

// Below rank 1: the progress, then five guards of 16 bytes each.
TEST(RankArena, ReadsThePlacementGuards) {
  std::string hex = "01 0000 02";
  // Each guard is a two-byte level and seven two-byte lineup slots; the fifth has level 14 and
  // leads with 1005. Its place, 5, is not sent but follows from its position. The whole is 4 + 5 *
  // 16 = 84 bytes.
  for (int k = 0; k < 5; ++k) hex += fmt::format(" {:02x}00 {:02x}03 000000000000000000000000", 10 + k, 0xe9 + k);
  Reply reply(engine::fromHex(hex));
  const auto 信息 = 论剑信息::读取(reply);

  EXPECT_EQ(reply.size(), 84);
  EXPECT_EQ(reply.remaining(), 0);
  EXPECT_EQ(信息.定级进度, 2);
  ASSERT_EQ(信息.论剑_定级赛List.size(), 5u);
  const auto& 末位 = 信息.论剑_定级赛List.back();
  EXPECT_EQ(std::tie(末位.排名, 末位.等级, 末位.阵容.front()), std::tuple(5, 14, 1005));
  EXPECT_EQ(信息.论剑_定级赛List.front().门派名字, GameConfig::论剑机器人名字.at(1000));
  EXPECT_EQ(末位.门派名字, GameConfig::论剑机器人名字.at(200));
}

TEST(Ladder, ReadsBothKindsOfRow) {
  using namespace 积分论剑数据;
  auto bytes = Frame::withoutAccount(1).i16(-1).i16(4).i32(5000).i32(70);
  // The cross-server row has a zone byte, 3, before the sect id; the rows of the own server below
  // do not. Level 200 must be read unsigned, or it would become -56.
  bytes.u8(1).text8("甲").u8(200).i32(7000).i16(1001).u8(3).i64(77).u8(9);
  bytes.u8(2).text8("乙").u8(50).i32(6000).i16(1002).i64(78).u8(2).text8("").u8(1).i32(10).i16(1003).i64(79).u8(5);
  论剑信息返回处理(Reply(bytes.bytes()));

  EXPECT_EQ(std::tie(跨服排名, 本服排名, 论剑积分, 商店积分), std::tuple(-1, 4, 5000, 70));
  const auto &first = 跨服排行榜.at(0), &last = 本服排行榜.at(1);
  EXPECT_EQ(std::tie(first.等级, first.区, first.门派ID, first.VIP等级), std::tuple(200, 3, 77, 9));
  EXPECT_EQ(std::tie(last.排名, last.头像ID, last.门派ID, last.VIP等级), std::tuple(2, 1003, 79, 5));
  // Number 0 already means a robot, so the table's first name wins over the stored one.
  EXPECT_EQ((积分论剑Data{.门派名字 = "甲", .机器人序号 = 0}.显示名字()), GameConfig::论剑机器人名字.front());
}

}  // namespace
