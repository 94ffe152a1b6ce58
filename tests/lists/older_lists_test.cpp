/*
 * Checks the older lists, which are looked up by a text key: a known key without rows gives an
 * empty list, an unknown one gives no value.
 */
#include "core/ui/older/older_lists.h"

#include "equipment/manuals/older_manual_store.h"
#include "support/game_test.h"

namespace {

using OlderLists = GameTest;

TEST_F(OlderLists, AKeyIsComparedExactlyAndAnUnknownOneGivesNothing) {
  const auto pavilion = GameMainData::通过ID获取数据("水阁兑换列表");
  ASSERT_TRUE(pavilion.has_value());
  EXPECT_TRUE(pavilion->empty());
  for (const auto* key : {"水阁兑换列表 ", "", "新武功"}) EXPECT_FALSE(GameMainData::通过ID获取数据(key).has_value());
}

TEST_F(OlderLists, TwoKeysOfOneBuilderGiveEqualRowsFromTheStoreAsItIsNow) {
  const auto texts = [](const char* key) {
    std::vector<std::vector<std::string>> rows;
    const auto found = GameMainData::通过ID获取数据(key);
    for (const auto& row : found.value()) rows.push_back(row.字段);
    return rows;
  };
  EXPECT_TRUE(texts("新武功列表").empty());
  // The rows are built at each lookup, so a fragment added after the first call shows in the next.
  秘诀管理器::add秘诀残页(1070000, 3);
  EXPECT_EQ(texts("新武功列表").size(), 1U);
  EXPECT_EQ(texts("新武功列表"), texts("武功秘诀残本"));
}

}  // namespace
