#include <gtest/gtest.h>

#include "alliance/workshop/workshop_screens.h"

namespace {

TEST(TokenWorkshop, CostsGrowWithTheLevel) {
  const std::pair<int, int> 加固[] = {{1, 100}, {2, 120}, {3, 140}, {7, 220}, {8, 240}};
  for (const auto& [等级, 贡献] : 加固) EXPECT_EQ(可加固页面::根据令牌加固等级获取所需贡献(等级), 贡献) << 等级;

  const std::pair<int, int> 令符[] = {{0, 29}, {1, 30}, {2, 30}, {3, 30}, {4, 31}, {7, 32}, {10, 33}};
  for (const auto& [等级, 宗门石] : 令符) EXPECT_EQ(令符强化C::根据令符等级获取所需功勋(等级), 宗门石) << 等级;
}

}  // namespace
