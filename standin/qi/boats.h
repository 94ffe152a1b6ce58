#pragma once

#include "standin/server/player.h"

namespace standin {

// A boat trip is back and waits to be collected.
bool tripWaiting(Player& player);

}  // namespace standin
