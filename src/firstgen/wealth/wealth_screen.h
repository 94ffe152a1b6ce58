// The god of wealth's screen: the next offering, the ingots in hand, and the time left before the god leaves.
#pragma once

#include "core/ui/older/older_screen.h"

class 迎财神UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;
  void frame() override;

 private:
  void 刷新财神页();
  void 迎财神();

  engine::Text T财神离开时间, T供奉财神数量, T现有元宝数量;
};
