/*
 * Spot checks on the first-generation tables for items, bonds and tower pools. Their look-ups
 * return a row whose id is -1 for an unknown id instead of failing, so callers have to test the id
 * before they use the rest.
 */
#include <gmock/gmock.h>

#include "data/firstgen/bonds.h"
#include "data/firstgen/items.h"
#include "data/firstgen/tower_pools.h"

namespace {

using testing::ElementsAre;
using 物品Config::get旧版道具Data;

TEST(FirstGenerationTables, EveryItemIdInTheRangeHasARow) {
  for (int id = 1060001; id <= 1060061; ++id) EXPECT_EQ(get旧版道具Data(id).Id, id);
  // The ids just outside both ends confirm that the range is exactly 1060001 to 1060061.
  EXPECT_EQ(get旧版道具Data(1060000).Id, -1);
  EXPECT_EQ(get旧版道具Data(1060062).Id, -1);
}

TEST(FirstGenerationTables, MaterialsAndPacksFollowTheirGrade) {
  const auto powder = get旧版道具Data(1060027);
  EXPECT_EQ(powder.名字, "九级荧粉");
  // The 19 in the text and the 19 in 数值 belong together and must change together.
  EXPECT_EQ(powder.道具描述, "精炼饰品时使用的物品,可以提升19点精炼值");
  EXPECT_EQ(powder.精炼材料类型, 精炼材料类型::饰品);
  EXPECT_EQ(powder.精炼材料品质, 精炼材料品质::九级);
  EXPECT_THAT(powder.数值, ElementsAre(19));

  const auto pack = get旧版道具Data(1060014);
  EXPECT_EQ(pack.奖励id, "40级礼包");
  EXPECT_EQ(pack.限制打开最小等级, 40);
}

TEST(FirstGenerationTables, BondsAndPoolsAnswerAnUnknownIdWithMinusOne) {
  EXPECT_THAT(缘分Config::get缘分data(20000).上阵id, ElementsAre(10083));
  EXPECT_EQ(缘分Config::get缘分data(20002).二级id, 1020000);
  EXPECT_EQ(缘分Config::get缘分data(20007).id, -1);
  EXPECT_THAT(血战弟子config::Get血战弟子库(31003).弟子id, ElementsAre(10061));
  EXPECT_EQ(血战弟子config::Get血战弟子库(30004).id, -1);
}

}  // namespace
