// The older screens' tip: one text for a given time. Unlike a toast, a new one replaces the one on screen.
#pragma once

#include "engine/component.h"

class UI提示C : public engine::Component {
 public:
  static inline engine::Instance<UI提示C> instance;

  void UI通用提示(engine::Seconds 倒计时, std::string_view 获得str);

 private:
  void created() override { instance = this; }

  engine::Job timer获得物品;
};
