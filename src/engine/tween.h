// A value moving over time. Nodes and controls make the common ones: `node.scaleTo(1, 0.15s).ease(Ease::OutBack)`.
// A tween takes its starting value when its delay is over, goes on while its node is hidden, and ends with the node.
#pragma once

#include <functional>

#include "engine/job.h"

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

enum class Loop { Restart, Yoyo };

class Tween : public Job {
 public:
  using Job::Job;
  static constexpr int kForever = -1;

  Tween ease(Ease ease) const;  // OutQuad unless told otherwise.
  Tween delay(Seconds delay) const;
  Tween loops(int count, Loop loop = Loop::Restart) const;
  Tween relative() const;    // The target is added to the starting value.
  Tween inRealTime() const;  // Whatever the time scale.

  Tween onStart(std::function<void()> callback) const;
  Tween onFrame(std::function<void()> callback) const;
  Tween onEnd(std::function<void()> callback) const;

  // Ends it now where its time would have ended it, end callback and all. One that loops for ever is cancelled.
  void complete() const;
};

Tween tween(double from, double to, Seconds duration, std::function<void(double)> set);

}  // namespace engine
