// The month's sign-in calendar.
#pragma once

namespace standin {

class Player;

bool signedToday(Player& player);

}  // namespace standin
