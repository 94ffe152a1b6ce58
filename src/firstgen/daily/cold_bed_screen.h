// The cold bed: the turn in progress, its power and the next turn's cost, the teaser of the next multiplier, and the
// day's trainings.
#pragma once

#include "core/ui/older/older_screen.h"

class 寒床炼功UIBaseNew : public UIBase {
 protected:
  void created() override;
  void started() override;
  void disabled() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新炼功();
  void 刷新花费();
  void 炼功();
  engine::Routine 炼功动画结束调用(bool 收费);
  void 完成炼功(bool 收费);
  void 收功(bool 提示);

  engine::Text T本次炼功功力, T可能翻倍倍数, T炼功花费, T当日炼功次数;
  engine::Node 收功按钮;
  int 下次可能翻倍倍数 = 1;
  engine::Seconds 等待时间{0.7};
  bool 炼功ing = false;
  bool 本次收费 = false;  // Of the turn that is running.
};
