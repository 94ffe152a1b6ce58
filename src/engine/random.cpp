/*
 * Draws numbers from a Mersenne Twister held by shared pointer, so copies of a Random continue one
 * common sequence.
 */
#include "engine/random.h"

#include <random>

#include "engine/checked.h"

namespace engine {

struct Random::Generator : std::mt19937 {
  using std::mt19937::mt19937;
};

// Takes one number from the shared stream, which moves that stream on.
Random::Random() : Random((*random().generator_)()) {}

Random::Random(std::uint32_t seed) : generator_(std::make_shared<Generator>(seed)) {}

int Random::range(int min, int max) {
  if (min > max) fail("no number lies from {} to {}", min, max);
  // The distribution includes both its ends, hence `max - 1`: 0 to 3 gives 0, 1 or 2.
  return min == max ? min : std::uniform_int_distribution(min, max - 1)(*generator_);
}

double Random::between(double min, double max) {
  return min + (max - min) * std::uniform_real_distribution()(*generator_);
}

Random& random() {
  static Random shared(std::random_device{}());
  return shared;
}

}  // namespace engine
