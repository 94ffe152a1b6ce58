// The souls that the player holds, from which disciples are recruited.
#pragma once

#include "core/ui/screen.h"

class 弟子招募C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;

 private:
  void created() override;
};
