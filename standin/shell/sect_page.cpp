// The sect page's bonus from the rankings.
#include "standin/server/routes.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// A point for every four invented sects of a lower level.
Reply readRankingBonus(Player& player, Request&) {
  const int level = sect(player).level;
  return Reply::ok().i32(std::ranges::count_if(rivals(), [&](const Rival& other) { return other.level < level; }) / 4);
}

}  // namespace

void addSectPage(Routes& routes) { routes.on(255, 132, readRankingBonus); }

}  // namespace standin
