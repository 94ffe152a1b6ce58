#include "shell/tutorial/guide_overlay.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/controls.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

// What a step points at is there within a few frames of the step being shown, once a list has filled or a screen has
// come in; a second is ample, whatever the frame rate.
constexpr engine::Seconds 等待目标时长 = engine::Seconds(1);

}  // namespace

void 引导遮罩::created() {
  instance = this;
  引导模块 = node().child("引导模块");
  引导标志 = 引导模块.child("引导标志");
  可点的按钮 = 引导模块.child("可点的按钮");
  宗门管家对话板 = 引导模块.child("宗门管家对话板");
}

void 引导遮罩::指向(engine::Vec2 位置, Guidance::箭头来向 来向) const {
  constexpr std::array<const char*, 4> 边{"above", "below", "left", "right"};
  引导标志.setPosition(位置);
  引导标志.setLook("side", std::string(边.at(static_cast<int>(来向))));
  可点的按钮.setPosition(位置);
}

void 引导遮罩::显示(std::string_view 管家内容, float 管家Y) {
  宗门管家对话板.setPosition({0, 管家Y});
  宗门管家对话板.text("T管家对话").set(管家内容);
  引导模块.show();
  引导模块.trigger("新的一步");
  显示时点击数 = engine::scene::clickCount();
  已见目标 = false;
  无目标时长 = engine::Seconds(0);
}

void 引导遮罩::隐藏() const { 引导模块.hide(); }

bool 引导遮罩::指着按钮() const {
  return std::ranges::any_of(engine::scene::hitTest(可点的按钮.position()),
                             [](const engine::Node& 节点) { return 节点.is<engine::Button>(); });
}

// The mask lets the player press one spot alone, so it must give way when that is no way on: after a press that
// brought no next step (it was refused), and when nothing to press lies under the spot (the fill that was to put it
// there failed). A dialog over the spot leaves what the step points at beneath it, and the mask stays.
void 引导遮罩::frame() {
  if (!引导模块.shown()) return;
  if (engine::scene::clickCount() != 显示时点击数) return 隐藏();
  if (已见目标) return;
  已见目标 = 指着按钮();
  if (!已见目标 && (无目标时长 += engine::time::delta()) >= 等待目标时长) 隐藏();
}
