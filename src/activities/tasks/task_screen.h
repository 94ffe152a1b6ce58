// The day's tasks, and the chests that their points earn by the day, the week and the month.
#pragma once

#include "core/ui/screen.h"

class 每日任务C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;

  void 初始化页面() const;
  void 领取任务奖励(int 行号);
  void 点击每日积分宝箱方法(int 宝箱序号);
  void 领取每日积分宝箱();

  int 领取宝箱序号 = 0;  // The daily chest that is being previewed.
};
