// The shop's list of goods, and the panel that a purchase opens.
#pragma once

#include "core/ui/older/older_screen.h"

class 商店UIBaseNew : public UIBase {
 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新列表() override;
  void 购买这个商品(int id道具);
  void 刷新购买窗口显示();
  void 关闭购买成功窗口();

  int 当前这个商品id = 0;  // Of the latest attempt.
  engine::Node 购买成功窗口obj;
};
