// On a scroll view of three pages: a sideways swipe turns the page, and the view glides there.
#pragma once

#include "engine/component.h"

class 滚动条控制 : public engine::Component {
 public:
  void OnButtonClick(int value);  // Goes to that page; also an operation, for page buttons.

  int 当前序列 = 0;

 private:
  void created() override;
  void frame() override;
  void released(float 抬起时位置);

  float mTargetValue = 0;
  float mMoveSpeed = 0;
  bool mNeedMove = false;
  float 按下时位置 = 0;
};
