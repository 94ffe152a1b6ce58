// What the forced tutorial shows: a mask that lets touches through at one spot, an arrow there, and the steward's line.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "shell/tutorial/guide_steps.h"

class 引导遮罩 : public engine::Component {
 public:
  static inline engine::Instance<引导遮罩> instance;

  void 指向(engine::Vec2 位置, Guidance::箭头来向 来向) const;
  void 显示(std::string_view 管家内容, float 管家Y);
  void 隐藏() const;

 private:
  void created() override;
  void frame() override;
  bool 指着按钮() const;

  engine::Node 引导模块, 引导标志, 可点的按钮, 宗门管家对话板;
  int 显示时点击数 = 0;
  bool 已见目标 = false;
  engine::Seconds 无目标时长{};
};
