// The player's part in this week's alliance contest.
#pragma once

#include "standin/server/player.h"

namespace standin {

struct Contest {
  bool signedUp = false;
  int track = 0;  // 1 to 4
  bool lineupSubmitted = false;
  int predicted = 0;  // the alliance backed for the title; 0: none
};

Contest& contestOf(Player& player);

}  // namespace standin
