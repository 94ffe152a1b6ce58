// Moves the clock of engine/time.h.
#pragma once

#include "engine/time.h"

namespace engine::time {

void advance(Seconds elapsed);
// For a new stage: nothing has passed yet, at the usual scale.
void restart();

// Sums of frame lengths are not exact, and a wait of 0.3 s should not take a frame more for that.
constexpr Seconds tolerance{1e-6};

}  // namespace engine::time
