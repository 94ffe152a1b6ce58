// Rewarded advertisements. Each feature answers the claim of its own type:
//
//   routes.advert(5, [](Player& player, const Advert&) {
//     ++pond(player).castsLeft;
//     return Reply::ok().u8(sect(player).vip).u8(grantAdPoints(player));
//   });
#pragma once

#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {

// Pays the 岚誉点 that a view earns, and returns how many, for the replies that report them.
inline int grantAdPoints(Player& player) {
  constexpr int points = 1;
  grant(player, {Kind::adPoints, 0, points});
  return points;
}

}  // namespace standin
