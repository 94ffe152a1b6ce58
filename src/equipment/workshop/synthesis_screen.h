// Lists the stacks of equipment fragments, and makes a piece from one that is large enough.
#pragma once

#include "core/ui/screen.h"

class 装备合成C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;

 private:
  void created() override;
};
