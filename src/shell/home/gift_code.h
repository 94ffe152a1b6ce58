// Redeeming a gift code, which both the main page and the settings offer.
#pragma once

#include <string>

// Tells the player the outcome, and shows and credits the gifts. True when the code was good.
bool 兑换礼包码(const std::string& 兑换码);
