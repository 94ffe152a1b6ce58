/*
 * Asks five activities whether something waits for the player, and gives the answers one by one to
 * the client or as a single yes or no to other code. Nothing is stored, so each call reflects the
 * present state. The switches are a fixed list.
 */
#include "standin/activities/hub.h"

#include "standin/activities/bounty.h"
#include "standin/activities/meals.h"
#include "standin/activities/worship.h"
#include "standin/qi/boats.h"
#include "standin/qi/seclusion.h"
#include "standin/server/routes.h"

namespace standin {
namespace {

// The order here is the order in which the client receives them.
std::array<bool, 5> redDots(Player& player) {
  return {
      !prayedToday(player), tripWaiting(player), bountyWaiting(player), mealServed(player), seclusionOver(player),
  };
}

// Every feature that a sect can reach is on, all year round.
Reply readSwitches(Player&, Request&) {
  constexpr std::array open{0, 1, 2, 4, 5, 6, 10, 12, 13, 15, 16, 17, 18, 19, 20};
  constexpr bool sponsorship = true;
  return Reply::ok().i16(open.size()).u8s(open).u8(sponsorship);
}

Reply readRedDots(Player& player, Request&) { return Reply::ok().u8s(redDots(player)); }

}  // namespace

bool encounterWaiting(Player& player) { return std::ranges::any_of(redDots(player), std::identity()); }

void addHub(Routes& routes) {
  routes.on(230, readSwitches);
  routes.on(103, 71, readRedDots);
}

}  // namespace standin
