// What each measuring process does. Each prints one line of JSON on standard output, and leaves.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

struct RunOptions {
  std::int64_t spawnedAt = 0;  // Steady nanoseconds, taken by the parent just before it started this process.
  int port = 0;                // The stand-in's.
  int battles = 0;
};

// A bare window with one line of Chinese: what every other figure is held against.
int floorRun(const RunOptions& options);

// The veteran's start, entry, every screen, the bag at rest and a battle at triple speed.
int gameRun(const RunOptions& options);

// Turning the pages of the equipment list, however long it is.
int listRun(const RunOptions& options);

// Memory before and after many battles.
int battlesRun(const RunOptions& options);

}  // namespace bench
