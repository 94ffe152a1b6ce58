// Raising a disciple by one or five levels with experience scrolls, on the first generation's local records.
#pragma once

#include "disciples/roster/selection_screen.h"

class 弟子指点C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 消耗经验卷升级(int 升的级别数);
};
