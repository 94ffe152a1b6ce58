// Rolling a disciple's base values, and accepting or dropping the roll.
#pragma once

#include "disciples/roster/selection_screen.h"
#include "disciples/training/cultivation.h"

class 弟子培养C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 初始化页面属性();
  void 清空预览() const;
  void 显示结果(const std::optional<弟子培养::结果>& 待定);
  Routine 延迟开启同意放弃按钮(bool 待定);

  void 选择倍数(int 倍数);
  void 执行培养();
  void 结束培养(bool 已答复);

  int 培养倍数 = 1;
};
