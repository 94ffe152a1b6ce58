// The fame of the roster's selected disciple: what it has brought so far, and what the next step takes.
#pragma once

#include "disciples/roster/selection_screen.h"

class 弟子声望C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 初始化页面属性() const;
  void 显示下次额外() const;
  void 显示所需物品() const;
  void 显示四项(const std::string& 前缀, const std::array<int, 4>& 攻防血内) const;

  void 升级方法() const;
  void 确认升级方法() const;
};
