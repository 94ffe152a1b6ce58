// The hidden blacksmith: two unworn level-1 pieces and meteor iron make a stronger piece.
#pragma once

#include "core/ui/screen.h"

class 隐世铁匠C : public UI基类 {
 public:
  static constexpr int 天外陨铁ID = 65;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 初始化页面();
  // The press carries the recipe's id as its name.
  void 打造方法(const Button& 按下);
  void 确认打造() const;
  bool 验证配方所需是否满足() const;
  void 打造装备接口();
  void 打造装备接口返回处理(const Reply& reply);

  int 打造装备ID = 0;
};
