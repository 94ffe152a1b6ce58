// Uniform random numbers. They only choose what is shown; the server draws whatever matters.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Random {
 public:
  Random();  // Seeded from the shared stream.
  explicit Random(std::uint32_t seed);

  // From min up to but not including max; min when they are equal. Throws when min is above max.
  int range(int min, int max);
  double between(double min, double max);
  double fraction() { return between(0, 1); }

 private:
  // Hidden because <random> is slow to compile.
  struct Generator;
  std::shared_ptr<Generator> generator_;
};

// The shared stream. The driver replaces it with a seeded one.
Random& random();

}  // namespace engine
