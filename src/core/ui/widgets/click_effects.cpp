/*
 * Ties small behaviours to nodes when they are created, as touch listeners or as named operations.
 * The touch relay searches the scene anew for each event. The tap guard works over time: a click
 * sets a deadline and disables the button, and frame enables it again once game time has passed
 * the deadline.
 */
#include "core/ui/widgets/click_effects.h"

#include <algorithm>

#include "core/deployment.h"
#include "core/ui/ui_manager.h"
#include "engine/application.h"
#include "engine/scene.h"

using engine::Touch;

void 鼠标点击::created() {
  for (const auto touch : {Touch::Down, Touch::Up, Touch::Click}) {
    node().on(touch, [this, touch](const engine::TouchEvent& event) { PassEvent(event, touch); });
  }
}

void 鼠标点击::PassEvent(const engine::TouchEvent& event, Touch touch) const {
  // If this node is not among the hits, nothing is erased and the whole list is tried.
  auto hits = engine::scene::hitTest(event.position);
  // Only ever downwards, or two overlays would hand the touch back and forth.
  if (const auto self = std::ranges::find(hits, node()); self != hits.end()) hits.erase(hits.begin(), self + 1);
  for (const auto& hit : hits) {
    if (hit.deliver(touch, event)) return;
  }
}

void 按钮点击效果::created() {
  operation("按钮点击特效", [this] { node().shakeScale(0.1f, 0.1s, 1); });
}

void 不连点按钮::created() {
  node().button().onClick([this] {
    激活time = engine::time::game() + 0.1s;
    if (node()) setGuarded(true);  // An earlier listener may have destroyed the button.
  });
}

void 不连点按钮::frame() {
  if (!node().button().enabled() && engine::time::game() > 激活time) setGuarded(false);
}

void 不连点按钮::setGuarded(bool guarded) const {
  constexpr engine::Color kDimmed{0.75f, 0.75f, 0.75f};
  node().button().setEnabled(!guarded);
  // A button need not sit on an image; without one, the guard works but shows no dimming.
  if (node().is<engine::Image>()) node().image().setTint(guarded ? kDimmed : engine::Color::white);
}

void 连锁按钮父物体::created() {
  operation("连锁按钮点击", [this](int index) { 连锁按钮点击(index); });
}

void 连锁按钮父物体::连锁按钮点击(int index) const {
  const auto 连锁按钮组 = node().setting<std::vector<engine::Node>>("连锁按钮组");
  const auto 非选中图 = node().setting<std::vector<std::string>>("非选中图");
  const auto 选中图 = node().setting<std::vector<std::string>>("选中图");
  // Resetting them all first leaves one selected picture at most. Each picture list needs an entry
  // at the index used, or at throws.
  for (int i = 0; i < engine::count(连锁按钮组); ++i) 连锁按钮组.at(i).image().set({非选中图.at(i)});
  if (index != 0) 连锁按钮组.at(index).image().set({选中图.at(index)});
}

void 打开关闭物体组::created() {
  operation("关闭自己", [this] { node().hide(); });
  operation("关闭物体", [this] {
    for (const auto& other : node().setting<std::vector<engine::Node>>("关闭物体组")) other.hide();
  });
}

void 一键加群C::created() {
  operation("一键加群", [] {
    // A build without a group says so, as any way out that cannot open does.
    if (deployment.chatGroupUrl.empty()) return toast("该功能暂未开放。");
    engine::openUrl(deployment.chatGroupUrl);
  });
}
