/*
 * Parses one tower reply from end to end; its fields follow each other without markers, so a wrong
 * width early on would shift the three difficulties at its end.
 */
#include "campaign/tower/tower_run.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(TowerRun, TheDifficultiesComeBehindTheRunAndItsOffers) {
  // clang-format off
  Reply reply({1, 3, 1, 2,  6, 0,  250, 0,  40, 0, 0, 0,  7, 0,  55, 0,
               41, 0, 0, 0,  14, 0, 0, 0,  0, 1, 2,  6, 5, 4,
               1, 0, 0, 0,  2, 0, 0, 0,  3, 0, 0, 0,  4, 0, 0, 0,
               2,  1, 2, 0x38, 1, 123, 0,
               2, 1, 9});
  // clang-format on
  血战进度 进度;
  进度.读取信息(reply, true);
  EXPECT_THAT((std::array{进度.当前关数, 进度.难1跳过进度, 进度.当前得星, 进度.剩余得星}), ElementsAre(7, 55, 41, 14));
  EXPECT_EQ(进度.对手.首位弟子(3), 1028);
  // The reply holds 6, 5, 4, so the team sizes are stored in reverse order.
  EXPECT_THAT(进度.对手.怪队人数, ElementsAre(4, 5, 6));
  EXPECT_THAT(进度.加成, ElementsAre(1, 2, 3, 4));
  // Values are read low byte first: 0x38, 1 is 0x0138 = 312.
  EXPECT_THAT(进度.加强属性List, ElementsAre(312, 123));
  EXPECT_TRUE(进度.有批量加强());
  EXPECT_THAT((std::array{进度.今日挑战难度, 进度.昨日挑战难度, 进度.难度解锁进度}), ElementsAre(2, 1, 9));
}

}  // namespace
