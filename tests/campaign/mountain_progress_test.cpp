/*
 * Feeds hand-written replies through the mountain readers and checks both the parsed fields and
 * the order in which a shared reply is consumed.
 */
#include "campaign/mountains/mountain_progress.h"

#include "support/game_test.h"

namespace {

using namespace 名山Data;
using testing::ElementsAre;
using testing::FieldsAre;

using MountainProgress = GameTest;

TEST_F(MountainProgress, ListsComeColumnByColumnAndTheGridFollowsThem) {
  // clang-format off
  Reply reply({1, 2, 0,  7, 0, 44, 1,  1, 0,  3, 2,  200, 0, 44, 1,
               2, 1, 0, 0, 0, 0, 0, 0, 3,  1, 1, 0, 1, 0, 0, 0, 0, 0,  1});
  // clang-format on
  const auto 数据 = 读取各山(reply.i16(), reply);
  // After the count 2 come whole columns, so mountain 0 gets 7 and 200, while mountain 1 gets 44,
  // 1 = 300 twice.
  EXPECT_THAT(数据.各山.at(0), FieldsAre(7, 200, true, 3));
  EXPECT_THAT(数据.各山.at(1), FieldsAre(300, 300, false, 2));
  EXPECT_THAT(数据.各山.at(64), FieldsAre(0, 100, false, 0));

  auto 九宫 = 读取九宫格(reply);
  EXPECT_THAT(九宫.九宫格通关次数, ElementsAre(2, 1, 0, 0, 0, 0, 0, 0, 3));
  EXPECT_TRUE(九宫.九宫格宝箱领取情况);
  // Cells 0, 1 and 3 are flagged open, so of cell 4's neighbours 1, 3, 5 and 7 only 5 and 7 are
  // left.
  EXPECT_THAT(九宫.九宫格解锁周围格(4), ElementsAre(5, 7));
  EXPECT_THAT(九宫.九宫格解锁周围格(3), ElementsAre(4, 6));
}

TEST_F(MountainProgress, EliteChestsComeInTriples) {
  Reply reply({1, 2, 0, 3, 2, 1, 0, 1, 0, 1, 0, 10, 4});
  const auto 数据 = 读取精英进度({}, reply);
  EXPECT_THAT(数据.各山.at(0), FieldsAre(3, 10, ElementsAre(true, false, true)));
  EXPECT_THAT(数据.各山.at(1), FieldsAre(2, 4, ElementsAre(false, true, false)));
}

}  // namespace
