// The game's real window, watched and touched from outside its frames, as a player's hand and eye would.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/node.h"

namespace bench {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to);

// The process as a whole.
double residentMiB();
double cpuMilliseconds();        // Every thread's, since the process began.
double threadCpuMilliseconds();  // The calling thread's.

class WindowHand {
 public:
  // The window must be open. Watches every frame that it draws from now on.
  WindowHand();

  long framesDrawn() const;
  Clock::time_point firstFrameAt() const;
  // When the frame that brought `framesDrawn` to `count` was drawn, for one of the last few dozen frames.
  Clock::time_point frameAt(long count) const;

  // Lets the window run: its timers, its frames, its input. Nothing here runs inside a frame.
  void pause(engine::Seconds duration) const;
  // False when the time ran out first.
  bool waitUntil(const std::function<bool()>& condition, engine::Seconds timeout = 20s) const;
  // The moment at which the first frame after this call was drawn.
  Clock::time_point nextFrame() const;

  // Runs the action inside the next frame, as game code runs, and returns when it has.
  void inFrame(const std::function<void()>& action) const;

  // The frontmost node of that name that a player can see, or none.
  static engine::Node visible(const std::string& name);
  // A press and a release at the node's centre, through the window's own input.
  void tap(const engine::Node& node) const;
  void tap(const std::string& name) const;

  // The templates' animations that are running, each as the path of the node that it lies in.
  static std::vector<std::string> runningAnimations();

  // The nodes that moved, turned, grew, faded or changed their text while the window ran for that long, with "(hidden)"
  // after those that cannot be seen. Any of them makes the window draw.
  std::vector<std::string> movingNodes(engine::Seconds duration) const;

  // Time spent by the frame's thread between two drawn frames, for each frame drawn since `watchFrameCost`.
  void watchFrameCost(bool watching);
  const std::vector<double>& frameCosts() const;
};

}  // namespace bench
