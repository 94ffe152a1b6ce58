/*
 * Tests the realm training rules that are plain arithmetic or lookup: names, progress needed,
 * progress per breath and points ready to collect.
 */
#include <gtest/gtest.h>

#include "qi/realm/realm_store.h"

namespace {

using namespace 境界修炼;

// A realm above 10 takes the name of 10, while a stage or level out of range goes back to the
// first, so level 10 reads as 一重.
TEST(RealmTraining, NamesClampTheRealmAndFallBackToTheFirstStageAndLevel) {
  for (const auto& [realm, stage, level, name] : {std::tuple{1, 2, 3, "筑基后期·三重"},
                                                  {0, 0, 1, "炼气前期·一重"},
                                                  {10, 1, 9, "道祖中期·九重"},
                                                  {11, 3, 0, "道祖前期·一重"},
                                                  {4, -1, 10, "化神前期·一重"}})
    EXPECT_EQ(获取境界名(realm, stage, level), name) << realm << " " << stage << " " << level;
}

TEST(RealmTraining, RequirementsAndBreaths) {
  EXPECT_EQ(获取升级所需进度(0, 0, 1), 1000);
  EXPECT_EQ(获取升级所需进度(2, 1, 4), 12000);
  EXPECT_EQ(吐纳增加进度(2, 1, 4), 370);
}

// Ten more at every level but the very first, one a breath, one for each tenth of the progress.
TEST(RealmTraining, CollectablePoints) {
  struct Case {
    int realm, stage, level, breaths, progress, collected, points;
  };
  // With 710 of 1000 progress, seven tenths and two breaths make 9. The last case has nothing
  // earned and one collected, and the result is -1: it is not held at zero.
  for (const auto& c : {Case{0, 0, 1, 0, 0, 0, 0}, Case{0, 0, 1, 2, 710, 0, 9}, Case{0, 0, 2, 0, 0, 0, 10},
                        Case{0, 0, 1, 10, 1000, 0, 20}, Case{3, 2, 9, 10, 22000, 5, 25}, Case{0, 0, 1, 0, 99, 1, -1}}) {
    std::tie(练功大境界, 练功前中后期, 练功等级, 当前等级吐纳次数, 当前进度, 已收取功力个数) =
        std::tuple{c.realm, c.stage, c.level, c.breaths, c.progress, c.collected};
    // The count takes no arguments and divides by this shared value, so it must be set for each
    // case.
    升级所需进度 = 获取升级所需进度(c.realm, c.stage, c.level);
    EXPECT_EQ(可收取功力个数(), c.points) << c.realm << " " << c.stage << " " << c.level << " " << c.progress;
  }
}

}  // namespace
