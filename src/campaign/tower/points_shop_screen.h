// The event tower's shop, a panel of that screen, where tower points buy goods.
#pragma once

#include "core/ui/screen.h"
#include "lists/shops/event_shop_sources.h"

class 锁妖塔商店C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void 初始化页面() const;
  void 设置数量(int 数量);
  void 兑换商品();
  void 兑换商品返回处理(const Reply& reply);

  std::shared_ptr<锁妖塔成就兑换数据::运行data_> 商品Data;
  int 兑换商品数量 = 1;
};
