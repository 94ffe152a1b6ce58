#include "standin/activities/achievements.h"

#include <string>

#include "activities/achievements/achievement_table.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

using 成就数据::成就类型;

int& claimedTiers(Player& player, int achievement) {
  return ever(player, "achievement " + std::to_string(achievement));
}

// What an achievement measures. Only the sect's level and the tower are kept here; the others stay at nothing.
int measured(Player& player, int achievement) {
  switch (static_cast<成就类型>(achievement)) {
    case 成就类型::一代宗师: return sect(player).level;
    case 成就类型::浴血奋战: return sect(player).bestTowerFloor;
    default: return 0;
  }
}

bool reached(Player& player, int achievement) {
  const auto& thresholds = 成就数据::成就配置.at(achievement).成就需求1;
  const int tier = claimedTiers(player, achievement);
  return tier < std::ssize(thresholds) && measured(player, achievement) >= thresholds.at(tier);
}

Reply readAchievements(Player& player, Request&) {
  auto out = Reply::ok().i16(std::ssize(成就数据::成就配置));
  for (const auto& [achievement, tiers] : 成就数据::成就配置) {
    out.u8(achievement).u8(claimedTiers(player, achievement));
    out.u8(reached(player, achievement));
  }
  return out;
}

Reply claim(Player& player, Request& in) {
  const int achievement = in.u8();
  require(成就数据::成就配置.contains(achievement));
  require(reached(player, achievement));
  const auto& rewards = 成就数据::成就配置.at(achievement).成就奖励.at(claimedTiers(player, achievement)++);
  return Reply::ok().rewards(grantAll(player, allFromTable(rewards)));
}

}  // namespace

bool achievementWaiting(Player& player) {
  for (const auto& [achievement, tiers] : 成就数据::成就配置) {
    if (reached(player, achievement)) return true;
  }
  return false;
}

void addAchievements(Routes& routes) {
  routes.on(102, 5, readAchievements);
  routes.on(102, 6, claim);
}

}  // namespace standin
