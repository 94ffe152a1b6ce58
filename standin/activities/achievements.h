// The achievements' tiers, as far as the stand-in keeps what they measure.
#pragma once

namespace standin {

class Player;

// A reached tier waits to be claimed.
bool achievementWaiting(Player& player);

}  // namespace standin
