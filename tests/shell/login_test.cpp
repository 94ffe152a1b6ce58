/*
 * Checks the list of recent login zones: newest first, at most three, with -1 for an empty place.
 */
#include <gmock/gmock.h>

#include "shell/login/login_store.h"

TEST(Login, RemembersThreeDistinctZonesNewestFirst) {
  // Recording the newest zone again changes nothing.
  const std::pair<int, std::array<int, 3>> entries[] = {{1, {1, -1, -1}}, {2, {2, 1, -1}}, {3, {3, 2, 1}},
                                                        {3, {3, 2, 1}},   {4, {4, 3, 2}},  {3, {3, 4, -1}}};
  for (const auto& [zone, recent] : entries) {
    登录数据::记录登录区(zone);
    EXPECT_EQ(登录数据::最近登录区(), recent);
  }
}
