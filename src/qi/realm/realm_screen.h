// The realm-training screen: start, breathe, collect power and raise the realm.
#pragma once

#include "core/ui/screen.h"

class 新练功C : public UI基类 {
 public:
  static inline engine::Instance<新练功C> instance;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  // The breathe button's holding.
  void 长按吐纳();
  void 结束长按吐纳();

 private:
  void created() override;
  void fixedStep() override;

  void 初始化页面();
  void 填充已开启页面(bool 可吐纳);
  void 填充进度() const;
  void 开启功力点() const;
  void 关闭所有功力点() const;
  bool 吐纳被拒();

  void 练功();
  void 提升境界();
  void 收取功力();

  int 可收取功力个数 = 0;
  engine::Seconds 进度刷新time = 30s;
  float 吐纳按钮进度 = 0;
};

// On the breathe button: turns holding it into steps of the gauge, and letting go into a breath.
class 练功吐纳Point : public engine::Component {
 private:
  void created() override;
  void frame() override;

  engine::Seconds timePressStarted{};
  bool isPointerDown = false;
};
