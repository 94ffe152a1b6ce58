// The bounty: four rewards for gold-grade beasts.
#pragma once

namespace standin {

class Player;

// The next reward is within reach.
bool bountyWaiting(Player& player);

}  // namespace standin
