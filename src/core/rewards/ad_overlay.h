// Covers the screen while an advertisement loads, and leaves after five seconds whatever the time scale.
#pragma once

#include "core/ui/screen.h"

class 广告遮挡C : public UI基类 {
 public:
  void 数据填充() override { 遮挡持续时间 = 5s; }

 private:
  void frame() override {
    if (遮挡持续时间 <= 0s) node().hide();
    else 遮挡持续时间 -= engine::time::realDelta();
  }

  engine::Seconds 遮挡持续时间{};
};
