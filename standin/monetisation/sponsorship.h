// What a player has sponsored, for the events that count it.
#pragma once

namespace standin {

class Player;

int sponsoredTotal(Player& player);  // in yuan, all told

}  // namespace standin
