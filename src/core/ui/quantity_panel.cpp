/*
 * Holds a number between 1 and what is left, and writes it to the text after each step. 打开 sets
 * both limits and number, so it comes before the steps.
 */
#include "core/ui/quantity_panel.h"

#include <algorithm>

#include "core/ui/ui_manager.h"

bool 兑换数量面板::打开(int 剩余) {
  if (剩余 < 1) {
    toast("剩余兑换次数不足");
    return false;
  }
  剩余_ = 剩余;
  数量_ = 1;
  页面_.panel(面板_).show();
  更新();
  return true;
}

void 兑换数量面板::关闭() const { 页面_.panel(面板_).hide(); }

bool 兑换数量面板::点击(std::string_view name) {
  if (name == "兑换jianB") 减一();
  else if (name == "兑换jiaB") 加一();
  else if (name == "兑换jia10B") 加十();
  else if (name == "取消兑换按钮") 关闭();
  else return false;
  return true;
}

void 兑换数量面板::减一() {
  if (数量_ > 1) --数量_;
  更新();
}

void 兑换数量面板::加一() {
  if (数量_ < 剩余_) ++数量_;
  更新();
}

void 兑换数量面板::加十() {
  // With 8 chosen and 15 left this gives 15, not 18.
  if (数量_ < 剩余_) 数量_ = std::min(数量_ + 10, 剩余_);
  更新();
}

void 兑换数量面板::更新() const { 页面_.text("兑换数量").set(数量_); }
