/*
 * Moves values over time: a TweenTask turns elapsed time into eased progress and hands it to a
 * function that sets the value. animate and tween wrap a Begin function in a task and schedule it;
 * Begin runs once the delay is over and returns the function that step then calls. The chained
 * setters such as ease and delay change that same task and return another handle to it; relative
 * and onStart count only until it has begun. Node's methods pair a getter with a setter and pass
 * them to animateTo or swing.
 */
#include "engine/tween.h"

#include "engine/private/clock.h"
#include "engine/private/node_item.h"
#include "engine/private/tween_task.h"

namespace engine {
namespace {

// Ease lists In, Out and InOut for each family, and Qt keeps those three in the same order.
QEasingCurve::Type curveOf(Ease ease) {
  using enum QEasingCurve::Type;
  constexpr std::array kFamilies{InSine, InQuad, InCubic, InQuart,   InQuint,
                                 InExpo, InCirc, InBack,  InElastic, InBounce};
  // Linear is 0, so the others are counted from InSine. OutQuad is 5 in Ease: index 4 gives family
  // 4 / 3 = 1, InQuad, and 4 % 3 = 1 steps on to OutQuad.
  const int index = static_cast<int>(ease) - 1;
  return index < 0 ? Linear : QEasingCurve::Type(kFamilies.at(index / 3) + index % 3);
}

Tween scheduled(Seconds duration, TweenTask::Begin begin) {
  const auto task = std::make_shared<TweenTask>(duration, std::move(begin));
  schedule(task);
  return Tween(task);
}

// A handle with no task, or with a task of another kind, comes back unchanged.
Tween changed(const std::shared_ptr<Task>& task, const std::function<void(TweenTask&)>& change) {
  if (auto* tween = dynamic_cast<TweenTask*>(task.get())) change(*tween);
  return Tween(task);
}

// Swings about the starting value, dying away, and ends on it.
template <class Get, class Set>
Tween swing(const Node& node, Vec2 strength, Seconds duration, Vec2 swings, Get get, Set set) {
  const auto begin = [=](bool) {
    return [=, rest = std::invoke(get, node)](double progress) {
      // count is in half waves, so a whole number brings the sine back to zero at the end. With
      // count 2 and progress 0.25 the sine is 1 and the fading factor 0.75, which puts the value
      // 0.75 of the strength away from rest.
      const auto wave = [&](float count) { return float(std::sin(progress * count * M_PI) * (1 - progress)); };
      std::invoke(set, node, rest + Vec2{strength.x * wave(swings.x), strength.y * wave(swings.y)});
    };
  };
  // Linear replaces the default curve, since the wave does its own shaping and easing would bunch
  // up the swings.
  return animate(node, duration, begin).ease(Ease::Linear);
}

// vibrato is in half swings per second: 10 over 0.3 s gives 3. There are at least 2, so that the
// value goes to both sides of rest.
float swingsIn(Seconds duration, int vibrato) { return std::max(2.0, std::round(vibrato * duration.count())); }

constexpr auto setScale = [](const Node& node, Vec2 scale) { node.setScale(scale); };

}  // namespace

void TweenTask::step() {
  // The frame in which the tween was made adds nothing, as its delta belongs to time before the
  // tween existed.
  if (time::frameCount() > bornInFrame_) elapsed_ += realTime ? time::realDelta() : time::delta();
  const Seconds running = elapsed_ - delay + time::tolerance;
  if (running < Seconds::zero()) return;
  if (!apply_) {
    if (onStart) onStart();
    // If onStart has ended the tween, no starting value is taken and the value is left alone.
    if (done) return;
    apply_ = begin_(relative);
  }

  // A duration of zero ends at once, even with kForever, which also keeps progressAt from dividing
  // by zero.
  const bool over = duration_ <= Seconds::zero() || (loops != Tween::kForever && running >= duration_ * loops);
  apply_(over ? endProgress() : progressAt(running));
  if (onFrame) onFrame();
  // done is looked at again after apply_ and onFrame: if either has ended the tween, onEnd is not
  // called from here.
  if (over && !std::exchange(done, true) && onEnd) onEnd();
}

void TweenTask::complete() {
  if (done) return;
  if (loops == Tween::kForever) return cancel();
  if (!apply_) {
    if (onStart) onStart();
    if (done) return;
    apply_ = begin_(relative);
  }
  // Set before the calls below, so that a complete made from within one of them returns at once.
  done = true;
  apply_(endProgress());
  if (onFrame) onFrame();
  if (onEnd) onEnd();
}

// A yoyo that goes there and back an even number of times ends where it began.
double TweenTask::endProgress() const { return loop == Loop::Yoyo && loops % 2 == 0 ? 0 : 1; }

double TweenTask::progressAt(Seconds running) const {
  double lap = 0;
  // The whole part is the lap and the rest the place within it: 2.5 s at 2 s a lap is lap 1,
  // fraction 0.25. A yoyo runs odd laps backward, so the curve is then asked for 0.75.
  const double fraction = std::modf(running / duration_, &lap);
  const bool backward = loop == Loop::Yoyo && std::fmod(lap, 2) == 1;
  return curve.valueForProgress(backward ? 1 - fraction : fraction);
}

Tween animate(const Node& node, Seconds duration, TweenTask::Begin begin) {
  auto& tweens = node.item().tweens;
  // Ended tweens are cleared out whenever a new one comes, so the node's list does not grow with
  // each animation.
  std::erase_if(tweens, [](const Job& job) { return !job.running(); });
  const auto tween = scheduled(duration, std::move(begin));
  tweens.push_back(tween);
  return tween;
}

Tween tween(double from, double to, Seconds duration, std::function<void(double)> set) {
  return scheduled(duration, [=](bool relative) {
    // lerp carries on past the ends when a curve such as OutBack gives a progress above 1. With
    // from 2, to 3 and relative set, end is 5.
    return [=, end = relative ? from + to : to](double progress) { set(std::lerp(from, end, progress)); };
  });
}

Tween Tween::ease(Ease ease) const {
  return changed(task_, [&](auto& tween) { tween.curve = curveOf(ease); });
}

Tween Tween::delay(Seconds delay) const {
  return changed(task_, [&](auto& tween) { tween.delay = delay; });
}

Tween Tween::loops(int count, Loop loop) const {
  return changed(task_, [&](auto& tween) { std::tie(tween.loops, tween.loop) = std::pair(count, loop); });
}

Tween Tween::relative() const {
  return changed(task_, [](auto& tween) { tween.relative = true; });
}

Tween Tween::inRealTime() const {
  return changed(task_, [](auto& tween) { tween.realTime = true; });
}

Tween Tween::onStart(std::function<void()> callback) const {
  return changed(task_, [&](auto& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::onFrame(std::function<void()> callback) const {
  return changed(task_, [&](auto& tween) { tween.onFrame = std::move(callback); });
}

Tween Tween::onEnd(std::function<void()> callback) const {
  return changed(task_, [&](auto& tween) { tween.onEnd = std::move(callback); });
}

void Tween::complete() const {
  if (auto* tween = dynamic_cast<TweenTask*>(task_.get())) tween->complete();
  else cancel();
}

Tween Node::moveTo(Vec2 target, Seconds duration) const {
  return animateTo(*this, target, duration, &Node::position, &Node::setPosition);
}

Tween Node::moveXTo(float x, Seconds duration) const {
  return animateTo(
      *this, x, duration, [](const Node& node) { return node.position().x; },
      [](const Node& node, float value) {
        // y is read afresh at each step, so a moveYTo can run on the same node at the same time.
        node.setPosition({value, node.position().y});
      });
}

Tween Node::moveYTo(float y, Seconds duration) const {
  return animateTo(
      *this, y, duration, [](const Node& node) { return node.position().y; },
      [](const Node& node, float value) {
        node.setPosition({node.position().x, value});
      });
}

Tween Node::moveToWorld(Vec2 target, Seconds duration) const {
  return animateTo(*this, target, duration, &Node::worldPosition, &Node::setWorldPosition);
}

Tween Node::scaleTo(Vec2 target, Seconds duration) const {
  // Qualified, because inside a member the bare name would find Node::setScale.
  return animateTo(*this, target, duration, &Node::scale, engine::setScale);
}

Tween Node::rotateTo(float degrees, Seconds duration) const {
  return animateTo(*this, degrees, duration, &Node::rotation, &Node::setRotation);
}

Tween Node::turnTo(float degrees, Seconds duration) const {
  return animateTo(*this, degrees, duration, &Node::turn, &Node::setTurn);
}

Tween Node::fadeTo(float opacity, Seconds duration) const {
  return animateTo(*this, opacity, duration, &Node::opacity, &Node::setOpacity);
}

Tween Node::punchScale(float strength, Seconds duration, int vibrato) const {
  const float swings = swingsIn(duration, vibrato);
  return swing(*this, {strength, strength}, duration, {swings, swings}, &Node::scale, engine::setScale);
}

Tween Node::punchPosition(Vec2 strength, Seconds duration, int vibrato) const {
  const float swings = swingsIn(duration, vibrato);
  return swing(*this, strength, duration, {swings, swings}, &Node::position, &Node::setPosition);
}

// In a shake the two axes swing out of step.
Tween Node::shakeScale(float strength, Seconds duration, int vibrato) const {
  const float swings = swingsIn(duration, vibrato);
  // Both counts are whole, so each axis still comes to rest at the end: with 3 on x, y gets 4.
  return swing(*this, {strength, strength}, duration, {swings, swings + 1}, &Node::scale, engine::setScale);
}

Tween Node::shakePosition(Vec2 strength, Seconds duration, int vibrato) const {
  const float swings = swingsIn(duration, vibrato);
  return swing(*this, strength, duration, {swings, swings + 1}, &Node::position, &Node::setPosition);
}

void Node::killTweens() const {
  // The node's list is emptied before the first cancel, so the loop walks a list of its own that
  // nothing else can change.
  for (const auto& tween : std::exchange(item().tweens, {})) tween.cancel();
}

}  // namespace engine
