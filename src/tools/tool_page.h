// The tools' page: three tabs, the console's two screens and the test components.
#pragma once

#include "core/ui/screen.h"

class 工具页C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;

 private:
  void 切换(const std::string& 页);
};
