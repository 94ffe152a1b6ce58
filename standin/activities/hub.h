// The encounter hub's red dots.
#pragma once

namespace standin {

class Player;

// Any of the hub's features has something to collect.
bool encounterWaiting(Player& player);

}  // namespace standin
