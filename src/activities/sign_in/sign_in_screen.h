// The month's sign-in calendar, with the chests that the count of signed days earns.
#pragma once

#include "core/ui/screen.h"

class 签到UI : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  static void 进入页面();

  void 刷新日期格(int 位置) const;
  void 刷新累计签到() const;

  void 点击签到按钮();
  void 点击补签按钮() const;
  void 确认补签方法();
  void 点击豪华签到方法() const;
  void 点击确认豪华签到方法() const;
  void 点击宝箱方法(int 宝箱序号) const;
};
