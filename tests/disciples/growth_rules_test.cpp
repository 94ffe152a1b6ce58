/*
 * Checks three sets of growth rules on plain numbers, with no store, server or screen behind them.
 */
#include <gtest/gtest.h>

#include "disciples/breakthrough/breakthrough.h"
#include "disciples/life/life_table.h"
#include "disciples/meridians/meridians.h"

TEST(GrowthRules, MeridianCostsRiseByLayerAndAreFlatWithinACycle) {
  struct Case {
    弟子经脉::进度 at;
    int step, fill;
  };
  for (const auto& [at, step, fill] : {Case{{0, 0, 0, 0}, 8, 450},
                                       {{2, 5, 29, 0}, 36, 36},
                                       {{8, 0, 0, 0}, 30, 900},
                                       {{8, 0, 28, 5}, 35, 70},
                                       {{8, 0, 30, 0}, 30, 0}}) {
    // Filling covers the points left up to 30: at point 28 of layer 8 two steps of 35 make 70, and
    // at 30 nothing is left, though a step still has a price.
    EXPECT_EQ(弟子经脉::下一步功力(at), step);
    EXPECT_EQ(弟子经脉::冲满功力(at), fill);
  }
}

TEST(GrowthRules, LifeLevelsJumpAtTheFirstAndEveryTenth) {
  using 续命config::血量加成;
  const std::pair<int, int> gains[] = {{1, 4200}, {2, 70}, {9, 70}, {10, 4550}, {11, 105}, {99, 385}, {100, 35000}};
  for (const auto& [level, gain] : gains) EXPECT_EQ(血量加成(level) - 血量加成(level - 1), gain) << level;
}

TEST(GrowthRules, ABreakthroughDrawsOnThePreferredStockFirst) {
  using namespace 弟子突破;
  EXPECT_EQ(分摊(45, {12, 150}, false), (消耗{12, 33}));
  EXPECT_EQ(分摊(45, {12, 150}, true), (消耗{0, 45}));
  // When both stocks together fall short, all 32 are given, less than the 45 asked for.
  EXPECT_EQ(分摊(45, {12, 20}, true), (消耗{12, 20}));
}
