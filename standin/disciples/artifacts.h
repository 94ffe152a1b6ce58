// The sect's three artifacts.
#pragma once

#include "standin/server/player.h"
#include "standin/state/stats.h"

namespace standin {

// What they give every disciple of the lineup.
Stats artifactBonus(Player& player);

}  // namespace standin
