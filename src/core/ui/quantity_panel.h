// The quantity panel of the exchange shops: how many exchanges of one row to make at once, from 1 to what the row
// has left. Its template is a Stepper with the prefix "兑换" (buttons "兑换jianB", "兑换jiaB", "兑换jia10B", text
// "兑换数量") and a button "取消兑换按钮", inside the panel that it shows and hides.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/bound_controls.h"

class 兑换数量面板 {
 public:
  兑换数量面板(const BoundControls& 页面, std::string 面板) : 页面_(页面), 面板_(std::move(面板)) {}

  // Opens on 1 for a row with `剩余` exchanges left. With none left it toasts "剩余兑换次数不足" and stays shut.
  bool 打开(int 剩余);
  void 关闭() const;

  // The panel's own buttons. False for any other, which the screen handles.
  bool 点击(std::string_view name);

  int 数量() const { return 数量_; }

  void 减一();
  void 加一();
  void 加十();

 private:
  void 更新() const;

  const BoundControls& 页面_;
  std::string 面板_;
  int 剩余_ = 0;
  int 数量_ = 0;
};
