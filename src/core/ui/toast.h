// The toast: up to four lines that grow in, hold and shrink away. There is one, and it shows one message at a time.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"

class 弹窗C : public engine::Component {
 public:
  static inline engine::Instance<弹窗C> instance;
  static inline bool 使用中 = false;

  // Dropped while another toast is on screen.
  void 弹窗赋值(const std::array<std::string, 4>& 各行, engine::Seconds 时间);

  // Takes the toast off at once, to make room for one that must not be dropped.
  void 收起();

 private:
  void created() override { instance = this; }
  void disabled() override { 使用中 = false; }
  engine::Routine 弹窗特效(engine::Seconds 时间);
};
