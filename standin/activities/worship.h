// The daily prayer for rain, and the sacred tree's fruits that it brings.
#pragma once

namespace standin {

class Player;

bool prayedToday(Player& player);

}  // namespace standin
