/*
 * Checks the built-in art tables by id, their fallbacks for ids out of range, and the wording of
 * release rates.
 */
#include "data/art_table.h"

#include <gtest/gtest.h>

namespace {

using namespace 武功Config;

TEST(ArtTable, EveryIdFindsItsOwnRow) {
  for (int id = 1; id <= 37; ++id) EXPECT_EQ(查看元数据(id).ID, id);
  for (int id = 0; id <= 94; ++id) EXPECT_EQ(查看天赋武功元数据(id).ID, id);
  EXPECT_EQ(获取武功_名字带颜色(21), "<color=#DB5FFF>长命法</color>");
}

TEST(ArtTable, EachLookupHasItsOwnFallback) {
  // Both ends fall back to the same row, while the two innate lookups below differ in theirs.
  EXPECT_EQ(查看元数据(0).武功名字, "北冥卷");
  EXPECT_EQ(查看元数据(38).武功名字, "北冥卷");
  EXPECT_EQ(根据ID获取天赋武功元数据(-1).武功名字, "妖异狐火");
  EXPECT_EQ(查看天赋武功元数据(95).武功名字, "鸟鸣");
}

TEST(ArtTable, WordsTheReleaseRate) {
  // The cases sit on the band edges: up to 7, 20, 32 and 42, then above. Exactly 100 has its own
  // word, but 101 drops back to the top band.
  const std::pair<int, const char*> cases[] = {{0, ""},          {7, "极难发动"},  {8, "不易发动"},  {20, "不易发动"},
                                               {21, "容易发动"}, {32, "容易发动"}, {33, "极易发动"}, {42, "极易发动"},
                                               {43, "超易发动"}, {100, "必发动"},  {101, "超易发动"}};
  // A reference into the shared table, so the old rate has to be put back for other readers.
  auto& rate = 天赋武功元数据字典.at(0).武功释放率;
  const int before = rate;
  for (const auto& [percent, word] : cases) {
    rate = percent;
    EXPECT_EQ(获取发动概率(0), word) << percent;
  }
  rate = before;
}

}  // namespace
