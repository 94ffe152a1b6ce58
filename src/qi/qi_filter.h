// The choices on a screen's qi filter panel. They reach the qi store only when they are confirmed.
#pragma once

#include "core/ui/bound_controls.h"
#include "qi/qi_store.h"

class 真气筛选 {
 public:
  void 初始化筛选条件(const BoundControls& 页面);

  // Ticks or unticks the choice that the button stands for; false for any other button.
  bool 切换(const engine::Button& btn);

  // Hands the choices to the store, or toasts that there are none.
  bool 确认筛选方法() const;

 private:
  真气数据::筛选条件 条件;
};
