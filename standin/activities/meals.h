// The grape garden's two meals a day.
#pragma once

namespace standin {

class Player;

// A meal is on the vine now and not yet eaten.
bool mealServed(Player& player);

}  // namespace standin
