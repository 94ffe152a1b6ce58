// What a Tween handle stands for, and how nodes make one.
#pragma once

#include <QEasingCurve>

#include "engine/node.h"
#include "engine/private/task.h"

namespace engine {

// Works in two stages: a Begin reads the starting value when it is called and returns an Apply
// that holds it, so later frames need only hand over a progress.
class TweenTask : public Task {
 public:
  using Apply = std::function<void(double progress)>;
  using Begin = std::function<Apply(bool relative)>;

  TweenTask(Seconds duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}

  QEasingCurve curve{QEasingCurve::OutQuad};
  Seconds delay{};
  int loops = 1;
  Loop loop = Loop::Restart;
  bool relative = false;
  bool realTime = false;
  std::function<void()> onStart, onFrame, onEnd;

  void complete();

 private:
  void step() override;
  double progressAt(Seconds running) const;
  double endProgress() const;

  const long bornInFrame_ = time::frameCount();
  Seconds elapsed_{};
  Seconds duration_;
  Begin begin_;
  Apply apply_;
};

// A tween that belongs to the node.
Tween animate(const Node& node, Seconds duration, TweenTask::Begin begin);

// Adds and scales all four channels, alpha included, without clamping, so that colours can go
// through the same blend as numbers in `animateTo`.
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator*(Color a, float factor) { return {a.r * factor, a.g * factor, a.b * factor, a.a * factor}; }

// Moves one of a handle's values to the target.
template <class Handle, class T, class Get, class Set>
Tween animateTo(const Handle& handle, T target, Seconds duration, Get get, Set set) {
  // Captures copies, since the lambda outlives this call. The start is read when the Begin runs,
  // not when the tween is made.
  return animate(handle, duration, [=](bool relative) {
    const T from = std::invoke(get, handle);
    // From 10 with target 5, a relative tween ends at 15 and an absolute one at 5.
    const T to = relative ? from + target : target;
    return [=](double progress) {
      const float t = progress;
      std::invoke(set, handle, from * (1 - t) + to * t);
    };
  });
}

}  // namespace engine
