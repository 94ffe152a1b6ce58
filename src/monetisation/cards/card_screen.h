// The encounter hub's page of the monthly and the lifetime card. It paints from the store, without a read.
#pragma once

#include "monetisation/purchase/selling_screen.h"

class 月卡C : public 售卖页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 赞助归来() override;
  void 初始化页面();
  void 领取(void (*领取方法)());
};
