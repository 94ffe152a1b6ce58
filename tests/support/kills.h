// How often the kill tests kill, and the seed of their random moments: DREMAUNT_KILLS and DREMAUNT_KILL_SEED.
#pragma once

#include <cstdlib>
#include <string>

namespace kills {

inline int count() {
  const char* value = std::getenv("DREMAUNT_KILLS");
  return value ? std::stoi(value) : 100;
}

inline unsigned seed() {
  const char* value = std::getenv("DREMAUNT_KILL_SEED");
  return value ? static_cast<unsigned>(std::stoul(value)) : 1;
}

}  // namespace kills
