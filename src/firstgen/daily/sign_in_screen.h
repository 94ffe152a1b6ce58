// The sign-in calendar: thirty day cells, the sign button that also makes up a missed day, the count of days signed,
// and the five chests.
#pragma once

#include <array>

#include "core/ui/older/older_screen.h"

class 签到UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新按钮();
  void 刷新签到列表();
  void 刷新签到次数();
  void 刷新累积签到();
  void 绑定BTN累积奖励();
  void 点击领取累积奖励(int i);
  void 签到();
  void 补签();

  void 设置签到按钮(const char* 文字, bool 可按);

  std::array<engine::Text, 30> T签到数字, T已签显示;  // By day.
  engine::Text T总共签到次数;
  std::array<engine::Button, 5> BTN累积奖励;  // By chest.
  bool 是否可签到 = false;
  bool 是否可补签 = false;
  std::string 签到按钮文字;  // What the sign button reads.
};
