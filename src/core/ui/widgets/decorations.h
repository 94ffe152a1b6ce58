// Components that only make a node pleasant to look at. Those that move rest while the node's `seen` is false, so
// that a covered screen draws no frames; the kit's Floating, Flipbook and Shine provide it.
#pragma once

#include "engine/component.h"

// Shows the pictures of `表情ary` in turn on its image, one every `切换time_` seconds.
class 表情控制C : public engine::Component {
 public:
  void 表情切换();

 private:
  void started() override;
  void frame() override;

  std::vector<std::string> 表情ary;
  engine::Seconds 切换time{};
  int 切换index = 0;
};

// Lets its node drift up and down around the place where it was shown.
class 控制物体悬浮移动 : public engine::Component {
 private:
  void enabled() override;
  void disabled() override;
  engine::Routine drift();

  float 初始高度 = 0;
  engine::Tween leg_;
};

// Sweeps the looks `shineLocation` from 0 to 1 and `hsvShift` from 0 to 360, once a second.
class ShinyMarineAniControl : public engine::Component {
 private:
  void frame() override;

  float shineLocation_ = 0;
};

// Fills a gradient text from `topColor` down to `bottomColor`; with `isHorizontal`, from right to left.
class UIGradient : public engine::Component {
 private:
  void created() override;
};

// Posts the notification `事件名字` when an animation of its template ends with `invoke("动画结束触发事件")`.
class Tool动画事件处理 : public engine::Component {
 private:
  void created() override;
};
