/*
 * Pays ingots once for each level milestone. Each milestone has its own lasting counter, which
 * claim raises and readClaims sends.
 */
#include <array>

#include "activities/level_rewards/level_rewards_screen.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// By milestone, as the client's screen lists them.
constexpr std::array ingotsForMilestone{50,  50,  100, 100, 150, 150, 200, 200, 250, 250,
                                        300, 300, 400, 400, 500, 500, 600, 600, 800};
// Stops the build if the amounts and the client's required levels differ in number, since both are
// indexed by milestone.
static_assert(ingotsForMilestone.size() == 升级奖励C::领取所需等级.size());

std::string key(int milestone) { return "level reward " + std::to_string(milestone); }

Reply readClaims(Player& player, Request&) {
  auto out = Reply::ok();
  for (int milestone = 0; milestone < std::ssize(ingotsForMilestone); ++milestone) out.u8(ever(player, key(milestone)));
  return out;
}

Reply claim(Player& player, Request& in) {
  const int milestone = in.u8();
  require(milestone < std::ssize(ingotsForMilestone));
  require(sect(player).level >= 升级奖励C::领取所需等级.at(milestone));
  // Tests and marks in one step. It follows the level check, so that a claim made too early does
  // not mark the milestone.
  require(ever(player, key(milestone))++ == 0);
  grant(player, ingots(ingotsForMilestone.at(milestone)));
  return Reply::ok().i32(held(player, Kind::ingots));
}

}  // namespace

void addLevelRewards(Routes& routes) {
  routes.on(255, 14, readClaims);
  routes.on(255, 15, claim);
}

}  // namespace standin
