// The server's seedable dice.
#pragma once

#include <iterator>

namespace standin::dice {

void seed(unsigned value);

int between(int lowest, int highest);  // both included

inline bool chance(int percent) { return between(1, 100) <= percent; }

auto oneOf(const auto& choices) {
  return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
}

}  // namespace standin::dice
