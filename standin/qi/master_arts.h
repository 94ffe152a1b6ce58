// What the sect master's arts add to every disciple of the lineup.
#pragma once

#include "standin/server/player.h"
#include "standin/state/stats.h"

namespace standin {

Stats masterArtsBonus(Player& player);

}  // namespace standin
