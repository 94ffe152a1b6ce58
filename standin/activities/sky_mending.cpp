#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// The 紫灵石 spent since the account began: the event is never configured, so its one period is all time.
Reply readSpending(Player& player, Request&) { return Reply::ok().i32(ever(player, ingotsSpent)); }

}  // namespace

void addSkyMending(Routes& routes) {
  routes.on(255, 221, readSpending);
  routes.given("ingots-spent", [](Player& player, Arguments& words) { ever(player, ingotsSpent) = words.number(); });
}

}  // namespace standin
