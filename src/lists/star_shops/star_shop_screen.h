// The star shops, one screen for both: goods for 灵鳞 on the first page, for 灵羽 on the second.
#pragma once

#include <memory>

#include "core/ui/screen.h"
#include "lists/shops/star_shop_sources.h"

class 广告点商城C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  using 商品 = 星辰商品行;

  void 初始化面板() const;
  void 切换商店(int 分页);
  const 商品& 当前商品() const;

  void 兑换星辉商品();
  void 兑换星尘商品();
  void 打开兑换面板(const 商品& 行);
  void 更新兑换数量() const;
  void 兑换数量jian();
  void 兑换数量jia();
  void 兑换数量jia10();
  void 确认兑换商品();
  void 兑换星辉商品接口();
  void 兑换星尘商品接口();
  void 兑换星辉商品返回处理(Reply reply);
  void 兑换星尘商品返回处理(Reply reply);
  void 兑换完成(商品& 行, int 货币ID, int 新余额);

  std::shared_ptr<商品> 星辉商品Data;
  std::shared_ptr<商品> 星尘商品Data;
  int 兑换商品数量 = 1;
  int 当前查看分页 = 0;
};
