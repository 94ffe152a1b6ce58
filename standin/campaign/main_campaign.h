// What the main page's red dot asks of the main campaign.
#pragma once

namespace standin {

class Player;

bool starChestWaiting(Player& player);
bool firstClearRewardWaiting(Player& player);

}  // namespace standin
