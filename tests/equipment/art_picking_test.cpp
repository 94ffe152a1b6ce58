/*
 * Puts arts straight into the shared owned list and checks which ones the selection rules offer
 * for comprehension, for a disciple and for conversion, then how insight lands in the bag. The
 * list and the stocks are globals, so the expected ids hold only from an empty start.
 */
#include "equipment/arts/art_picking.h"

#include <gmock/gmock.h>

#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

using namespace 武功数据C;
using testing::ElementsAre;

// Unique ids count from 1. Kinds up to 20 are gold, up to 29 purple, the rest blue.
void own(int kind, int level = 1, int slot = owned::未穿戴) {
  const auto art = std::make_shared<武功运行Data>();
  art->唯一ID = 返回获得武功id();
  art->Id = kind;
  art->武功等级 = level;
  art->装备的阵容位置 = slot;
  拥有武功List.push_back(art);
}

std::vector<int> ids(const 武功列表& arts) {
  std::vector<int> result;
  for (const auto& art : arts) result.push_back(static_cast<int>(art->唯一ID));
  return result;
}

TEST(ArtPicking, ComprehensionFeedsOnUnwornPurpleThenGoldArts) {
  // Ids run 1 to 6 here: blue 3 is no food, 4 is worn and 5 is the art being raised.
  own(1), own(21), own(30), own(22, 1, 0), own(2), own(23);
  EXPECT_THAT(ids(返回武功参悟的武功List(5)), ElementsAre(2, 6, 1));
}

TEST(ArtPicking, ComprehensionReservesNoMoreThanTheLevelOrTheStockHolds) {
  资源管理器::参悟经验 = 10;
  EXPECT_EQ(返回武功参悟经验值(30, 64), 10);
  资源管理器::参悟经验 = 100;
  // 64 - 30 = 34 caps the reserve, and using it twice takes it once: 100 - 34 = 66.
  EXPECT_EQ(返回武功参悟经验值(30, 64), 34);
  使用参悟已有经验();
  使用参悟已有经验();
  EXPECT_EQ(资源管理器::参悟经验, 66);
}

TEST(ArtPicking, ADiscipleIsOfferedNoKindThatItAlreadyHas) {
  own(1), own(1), own(2), own(3), own(4);
  // The 2 and the array name kinds, with -1 for none, so kinds 1 and 2 drop ids 1 to 3.
  处理data武功刷新列表(2, std::array{-1, 1, -1, 5});
  EXPECT_THAT(ids(data武功刷新列表), ElementsAre(4, 5));
}

TEST(ArtPicking, ConversionSparesTheSelectedRowAndWornOrComprehendedArts) {
  // Only the 31 is blue, level 1 and unworn, so sparing it leaves no blue art to convert.
  own(21), own(30, 2), own(31), own(32, 1, 3);
  EXPECT_TRUE(是否可以转化全部1级丙武功(-1));
  EXPECT_FALSE(是否可以转化全部1级丙武功(1));
  EXPECT_TRUE(是否有可以转化的1级紫武功(1));
}

TEST(ArtInsight, GoesToTheItemOfItsTypeAndQuality) {
  using enum 武功Config::心得类型;
  add心得(内血, 品质::紫色, 3);
  add心得(内血, 品质::紫色, 4);
  EXPECT_EQ(背包config::根据ID获取背包道具数量(266), 7);
  EXPECT_TRUE(判断心得是否满足(内血, 品质::紫色, 7));
  EXPECT_FALSE(判断心得是否满足(内血, 品质::金色, 1));
  EXPECT_EQ(根据类型品质获得心得id(防, 品质::橙色), 270);
  EXPECT_EQ(根据类型品质获得心得id(血, 品质::紫色), 9);
}

}  // namespace
