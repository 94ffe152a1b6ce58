/*
 * Checks the defaults of a fresh account record and how the account text and the zone are joined
 * into the number that is sent.
 */
#include "core/account.h"

#include <gmock/gmock.h>

TEST(Account, AFreshRecordHasTheDefaultSwitchesAndNoZone) {
  const 角色信息1 fresh;
  EXPECT_EQ(fresh.账号, "");
  EXPECT_EQ(fresh.密码, "");
  EXPECT_EQ(fresh.发送账号(), "000");
  EXPECT_EQ(std::tuple(fresh.音乐音量, fresh.音效音量, fresh.天气特效开关, fresh.战斗角色描边), std::tuple(1, 1, 0, 1));
}

TEST(Account, TheZoneTakesAtLeastThreeDigits) {
  // Three digits is a minimum and not a cut: zone 7 becomes 007, while 1000 keeps all four.
  const std::pair<int, std::string> zones[] = {{7, "5007"}, {42, "5042"}, {123, "5123"}, {1000, "51000"}};
  for (const auto& [zone, number] : zones) EXPECT_EQ((角色信息1{.账号 = "5", .区服 = zone}.发送账号()), number);
  EXPECT_EQ((角色信息1{.账号 = "13900000001", .区服 = 3}.发送账号()), "13900000001003");
}
