// The hub's grape garden: a midday and an evening meal that restore stamina, and making up a missed one.
#pragma once

#include "core/ui/screen.h"

class 吃鸡C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void started() override;
  void enabled() override;
  void disabled() override;

  void 刷新页面数据() const;
  void 吃中午方法();
  void 吃晚上方法();
  void 按时段吃(int 时段, int 开始);
  void 确认补吃();
  void 云彩飘过(engine::Seconds 时长);

  int 补吃时间段 = 0;  // 1 midday, 2 evening.
  engine::Tween 云彩_;
  bool 云彩停下 = false;
};
