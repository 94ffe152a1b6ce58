#include "standin/server/dice.h"

#include <random>
#include <stdexcept>

namespace standin::dice {
namespace {

std::mt19937 generator{std::random_device{}()};

}  // namespace

void seed(unsigned value) { generator.seed(value); }

int between(int lowest, int highest) {
  if (highest < lowest) throw std::invalid_argument("nothing to draw from");
  return std::uniform_int_distribution(lowest, highest)(generator);
}

}  // namespace standin::dice
