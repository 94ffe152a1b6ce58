/*
 * Turns presses, releases and page buttons into a target position, which frame approaches with a
 * damped spring. A press stops the glide, and a release picks the neighbouring page by the
 * direction of the swipe, within 0 and 2, and starts the glide again from rest.
 */
#include "core/ui/widgets/swipe_pager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLastPage = 2;
constexpr float kPageStep = 0.4f;  // As a fraction of the way to the view's end.
constexpr float SMOOTH_TIME = 0.2f;

// One step of a critically damped spring: the distance from rest afterwards.
float damped(float distance, float& speed, float seconds) {
  constexpr float kStiffness = 2 / SMOOTH_TIME;
  // From distance 1 at rest, a step of 0.1 seconds has stiffness 10, pull 1 and decay 0.368: the
  // distance becomes 0.736 and the speed -3.68.
  const float pull = (speed + kStiffness * distance) * seconds;
  const float decay = std::exp(-kStiffness * seconds);
  speed = (speed - kStiffness * pull) * decay;
  return (distance + pull) * decay;
}

}  // namespace

void 滚动条控制::created() {
  operation("OnButtonClick", [this](int value) { OnButtonClick(value); });
  node().on(engine::Touch::Down, [this](const engine::TouchEvent& event) {
    mNeedMove = false;
    按下时位置 = event.position.x;
  });
  node().on(engine::Touch::Up, [this](const engine::TouchEvent& event) { released(event.position.x); });
}

void 滚动条控制::released(float 抬起时位置) {
  if (抬起时位置 < 按下时位置) OnButtonClick(std::min(当前序列 + 1, kLastPage));
  if (抬起时位置 > 按下时位置) OnButtonClick(std::max(当前序列 - 1, 0));
  // A release where the press began turns no page, but the glide that the press stopped must still
  // resume.
  mNeedMove = true;
  mMoveSpeed = 0;
}

void 滚动条控制::OnButtonClick(int value) {
  当前序列 = value;
  if (value >= 0 && value <= kLastPage) mTargetValue = kPageStep * static_cast<float>(value);
  mNeedMove = true;
}

void 滚动条控制::frame() {
  if (!mNeedMove) return;
  const auto view = node().scrollView();
  const float distance = view.fraction() - mTargetValue;
  // Closer than 0.01, the view is set exactly on the target and the glide ends; the spring alone
  // would only creep nearer.
  mNeedMove = std::abs(distance) >= 0.01f;
  const auto seconds = static_cast<float>(engine::time::delta().count());
  view.setFraction(mTargetValue + (mNeedMove ? damped(distance, mMoveSpeed, seconds) : 0));
}
