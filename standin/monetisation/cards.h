// The monthly card and the lifetime card.
#pragma once

#include "standin/server/player.h"

namespace standin {

bool hasMonthly(Player& player);

}  // namespace standin
