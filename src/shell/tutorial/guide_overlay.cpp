#include "shell/tutorial/guide_overlay.h"

#include <array>
#include <string>

#include "engine/scene.h"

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
}

void 引导遮罩::隐藏() const { 引导模块.hide(); }

// A press that brought no next step was refused. The mask would then shut the player out of the whole game.
void 引导遮罩::frame() {
  if (引导模块.shown() && engine::scene::clickCount() != 显示时点击数) 隐藏();
}
