// Seclusion: one disciple at a time trains for 22 hours.
#pragma once

#include "standin/server/player.h"

namespace standin {

// A disciple's time is up and it waits to come out.
bool seclusionOver(Player& player);

}  // namespace standin
