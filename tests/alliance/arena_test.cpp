#include "alliance/arena/ladder_store.h"
#include "alliance/arena/rank_arena.h"
#include "core/net/frame.h"
#include "data/robot_names.h"
#include "support/game_test.h"

namespace {

TEST(RankArena, PaysByRank) {
  const std::pair<int, int> cases[] = {{0, 0},       {1, 43200},    {10, 30960},  {11, 30240},
                                       {20, 30240},  {21, 29520},   {100, 24480}, {101, 23760},
                                       {201, 23040}, {1200, 16560}, {1201, 0}};
  for (const auto& [rank, points] : cases) EXPECT_EQ(根据排名获取此排名积分(rank), points) << rank;
}

TEST(Ladder, ReadsBothKindsOfRow) {
  using namespace 积分论剑数据;
  auto bytes = Frame::withoutAccount(1).i16(-1).i16(4).i32(5000).i32(70);
  bytes.u8(1).text8("甲").u8(200).i32(7000).i16(1001).u8(3).i64(77).u8(9);
  bytes.u8(2).text8("乙").u8(50).i32(6000).i16(1002).i64(78).u8(2).text8("").u8(1).i32(10).i16(1003).i64(79).u8(5);
  论剑信息返回处理(Reply(bytes.bytes()));

  EXPECT_EQ(std::tie(跨服排名, 本服排名, 论剑积分, 商店积分), std::tuple(-1, 4, 5000, 70));
  const auto &first = 跨服排行榜.at(0), &last = 本服排行榜.at(1);
  EXPECT_EQ(std::tie(first.等级, first.区, first.门派ID, first.VIP等级), std::tuple(200, 3, 77, 9));
  EXPECT_EQ(std::tie(last.排名, last.头像ID, last.门派ID, last.VIP等级), std::tuple(2, 1003, 79, 5));
  EXPECT_EQ((积分论剑Data{.门派名字 = "甲", .机器人序号 = 0}.显示名字()), GameConfig::论剑机器人名字.front());
}

}  // namespace
