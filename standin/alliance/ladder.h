// What other features ask of the points ladder.
#pragma once

#include "standin/server/player.h"

namespace standin {

// Whether the player holds a place on the ladder, which the tournament asks of its entrants.
bool onLadder(Player& player);

}  // namespace standin
