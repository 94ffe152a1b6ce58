#include "engine/time.h"

#include "engine/private/clock.h"

namespace engine::time {
namespace {

// After a stall (a slow request, a suspended process) animations go on from where they were.
constexpr Seconds kLongestFrame{1.0 / 3};

Seconds gameTime, realTime, frameLength, realFrameLength;
float timeScale = 1;
long frames = 0;

}  // namespace

Seconds game() { return gameTime; }
Seconds real() { return realTime; }
Seconds delta() { return frameLength; }
Seconds realDelta() { return realFrameLength; }
long frameCount() { return frames; }
float scale() { return timeScale; }
void setScale(float scale) { timeScale = std::max(0.f, scale); }

void advance(Seconds elapsed) {
  ++frames;
  realFrameLength = elapsed;
  frameLength = std::min(elapsed, kLongestFrame) * timeScale;
  realTime += realFrameLength;
  gameTime += frameLength;
}

void restart() {
  gameTime = realTime = frameLength = realFrameLength = {};
  timeScale = 1;
  frames = 0;
}

}  // namespace engine::time
