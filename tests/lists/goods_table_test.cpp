/*
 * Checks the merchant's price and limit lookups, where a count or level beyond a table's end reads
 * the last entry.
 */
#include "lists/merchant/goods_table.h"

#include <gtest/gtest.h>

TEST(MerchantGoods, TheLastPriceAndTheLastLimitHoldFromThereOn) {
  const auto& 葡萄 = 商贾config::配置list.at(3);
  EXPECT_EQ(葡萄.售价(0), 25);
  EXPECT_EQ(葡萄.售价(40), 150);
  EXPECT_EQ(葡萄.剩余次数(2, 3), 5);
  EXPECT_EQ(葡萄.剩余次数(99, 0), 110);
  EXPECT_EQ(葡萄.剩余次数(0, 6), -1);
  EXPECT_EQ(商贾config::配置list.at(1).剩余次数(1, 500), 99999);
}
