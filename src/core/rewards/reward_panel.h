// The pop-up that credits what the server has granted and shows a cell for each reward.
#pragma once

#include "core/net/reward.h"
#include "core/ui/screen.h"

class 展示奖励面板 : public UI基类 {
 public:
  // While the panel stays open, a second list's cells follow the first's.
  // Without crediting, for rewards that the client has booked already.
  void 初始奖励(const 奖励列表& list, bool 入账 = true);

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  Node 生成格子(const 奖励展示Data& 奖励) const;
  void 关闭之后() const;
};
