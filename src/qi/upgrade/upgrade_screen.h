// Raises one qi by a level for qi-sea points: the qi chosen on the qi page, its bonuses now and at the next level.
#pragma once

#include "core/ui/screen.h"
#include "qi/qi_store.h"

class 真气升级C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 填充加成行(int 行, 真气加成类型 类型) const;
  void 执行强化();

  int 等级 = 0;
  真气数据::真气 真气_;
};
