// The race through the campaign that a new zone opens with.
#pragma once

namespace standin {

class Player;

bool openingRaceRunning(Player& player);

}  // namespace standin
