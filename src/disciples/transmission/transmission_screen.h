// Taking a disciple back to level 1, for what was invested in it.
#pragma once

#include "disciples/roster/selection_screen.h"

class 弟子传功C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 还原预览方法();
  void 确认传功();
  void 向服务器发送传功();
  void 传功返回处理(Reply reply);
};
