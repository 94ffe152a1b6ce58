/*
 * Checks that the practice skips climb from 5 at VIP 6 to 11 at VIP 19, and reach 12 with the
 * card.
 */
#include <gtest/gtest.h>

#include "qi/practice_store.h"

TEST(QiPractice, SkipsRiseWithTheVipLevelAndTheMonthlyCard) {
  const std::pair<int, int> cases[] = {{6, 5},  {7, 6},  {9, 6},   {10, 7},  {12, 7}, {13, 8},
                                       {15, 9}, {16, 9}, {17, 10}, {18, 10}, {19, 11}};
  for (const auto& [vip, skips] : cases) EXPECT_EQ(练气数据::跳过练气上限(vip, false), skips) << vip;
  EXPECT_EQ(练气数据::跳过练气上限(20, true), 12);
}
