// The alliance shop: the three alliance currencies buy goods here, and the token page leads to the workshop.
#pragma once

#include "core/ui/screen.h"
#include "lists/shops/alliance_shop_source.h"

class 联盟商店C : public UI基类 {
 public:
  static inline engine::Instance<联盟商店C> instance;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  // The token chosen on the token page; the workshop's screens look it up by this.
  std::int64_t 打造令牌ID = 0;

 private:
  void created() override;

  void 初始化商店页面() const;
  void 切换分页(bool 令牌页) const;
  void 打开兑换面板();
  void 设置数量(int 数量);
  void 加数量(int 增量);
  void 兑换商品();
  void 打造令牌按钮(int 序号);

  std::shared_ptr<联盟商店数据::运行data_> 商品Data;
  int 兑换商品数量 = 1;
};
