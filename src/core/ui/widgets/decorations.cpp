/*
 * Animates nodes from their settings, in two ways: frame advances a timer or a look a little at a
 * time, while the drift is a routine that waits for one tween after another. The gradient and the
 * notification are set up once, in created.
 */
#include "core/ui/widgets/decorations.h"

#include "core/util/notifications.h"
#include "engine/random.h"

namespace {

bool seen(const engine::Node& node) { return node.setting("seen", true); }

}  // namespace

void 表情控制C::started() {
  表情ary = node().setting<std::vector<std::string>>("表情ary");
  node().image().set({表情ary.at(0)});
}

void 表情控制C::frame() {
  if (表情ary.size() < 2 || !seen(node())) return;
  if (切换time > 0s) {
    切换time -= engine::time::delta();
  } else {
    // The timer starts at zero, so the first seen frame already moves on to the second picture.
    切换time = engine::Seconds(node().setting("切换time_", 0.15f));
    表情切换();
  }
}

void 表情控制C::表情切换() {
  切换index = engine::modulo(切换index + 1, engine::count(表情ary));
  node().image().set({表情ary.at(切换index)});
}

void 控制物体悬浮移动::enabled() {
  初始高度 = node().position().y;
  start(drift());
}

// Back to the middle, or the node would wander a little further with every showing.
void 控制物体悬浮移动::disabled() {
  // Cancelled before the node is put back, or the leg could still move it.
  leg_.cancel();
  node().setPosition({node().position().x, 初始高度});
}

engine::Routine 控制物体悬浮移动::drift() {
  co_await engine::Seconds(engine::random().between(0, 0.6));  // Neighbours should not move in step.
  for (float reach = 10;; reach = -reach) {
    while (!seen(node())) co_await engine::nextFrame();
    // The first leg runs from the middle to +10, the next from there to -10, so a full swing takes
    // four seconds. A leg under way is finished even if the node is covered meanwhile.
    leg_ = node().moveYTo(初始高度 + reach, 2s).ease(engine::Ease::InOutCubic);
    co_await leg_;
  }
}

void ShinyMarineAniControl::frame() {
  if (!seen(node())) return;
  shineLocation_ = shineLocation_ < 1 ? shineLocation_ + static_cast<float>(engine::time::delta().count()) : 0;
  node().setLook("shineLocation", shineLocation_);
  node().setLook("hsvShift", 360 * shineLocation_);
}

void UIGradient::created() {
  auto from = node().setting("topColor", engine::Color::white);
  auto to = node().setting("bottomColor", engine::Color::black);
  const bool horizontal = node().setting<bool>("isHorizontal");
  if (horizontal) std::swap(from, to);
  node().setLook("horizontal", horizontal);
  node().text().setGradient(from, to);
}

void Tool动画事件处理::created() {
  operation("动画结束触发事件", [this] { notify(node().setting<std::string>("事件名字")); });
}
