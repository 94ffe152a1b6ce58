// The hub's bounty: four rewards for gold-grade beasts, and how long the bounty stays.
#pragma once

#include "core/net/reward.h"
#include "core/ui/screen.h"

class 侠客行C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

  // The rewards as the screen shows them.
  static inline 奖励列表 侠客行奖励List;

 private:
  void fixedStep() override;

  void 刷新页面数据() const;
  void 查看奖励详情方法(int index) const;
  void 领赏方法();
  void 刷新倒计时();

  int 活动剩余天 = 0, 活动剩余小时 = 0, 活动剩余分钟 = 0, 活动剩余秒 = 0;
};
