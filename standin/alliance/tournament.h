// What other features ask of the weekly tournament.
#pragma once

#include "standin/server/player.h"

namespace standin {

bool signedUpForTournament(Player& player);
bool tournamentTakingEntries(Player& player);

}  // namespace standin
