// The worship: once a day, toward the run's goal.
#pragma once

#include "core/ui/older/older_screen.h"

class 参拜UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新次数显示();
  void 参拜();
  void 按钮可按(bool 可按);

  engine::Text T参拜次数;  // How far the run has come.
};
