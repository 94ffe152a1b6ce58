// The alliance currencies that the shop keeps, for the features that spend them too.
#pragma once

#include "standin/server/player.h"

namespace standin {

int& allianceContribution(Player& player);

}  // namespace standin
