#include "standin/activities/bounty.h"

#include <algorithm>

#include "data/disciple_table.h"
#include "data/minor_tables.h"
#include "data/quality.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int rewards = 4;

int& claimed(Player& player) { return ever(player, "bounty claimed"); }

// The gold-grade beasts the player has ever had: as many as the next reward's number asks for.
int goldBeasts(Player& player) {
  return std::ranges::count_if(
      disciples(player), [](const auto& owned) { return GameConfig::get弟子元Data(owned.first).品质 == 品质::金色; });
}

// The envoy leaves at the end of each week, and comes back at once.
calendar::Time envoyLeaves() {
  const auto now = calendar::now();
  const int daysLeft = 7 - calendar::weekday();
  return now - now % calendar::secondsPerDay + daysLeft * calendar::secondsPerDay;
}

Reply readBounty(Player& player, Request&) { return Reply::ok().i64(envoyLeaves()).u8(claimed(player)); }

Reply claim(Player& player, Request&) {
  auto& next = claimed(player);
  require(bountyWaiting(player));
  grant(player, fromTable(GameConfig::侠客行奖励List.at(next)));
  ++next;
  return Reply::ok();
}

}  // namespace

bool bountyWaiting(Player& player) { return claimed(player) < rewards && goldBeasts(player) > claimed(player); }

void addBounty(Routes& routes) {
  routes.on(255, 49, readBounty);
  routes.on(255, 50, claim);
  routes.given("bounty", [](Player& player, Arguments& words) { claimed(player) = words.number(); });
}

}  // namespace standin
