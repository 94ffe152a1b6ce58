// The engine's one clock. It moves a frame at a time; game time follows the time scale, real time does not.
#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

namespace time {

constexpr Seconds fixedStep{0.02};

// Since start.
Seconds game();
Seconds real();

// The length of the current frame.
Seconds delta();
Seconds realDelta();

long frameCount();

float scale();
void setScale(float scale);

}  // namespace time
}  // namespace engine

using namespace std::chrono_literals;
