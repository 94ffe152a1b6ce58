// The first generation's shop: items of its own item table for 元宝 (灵石 to the player), no stock and no daily
// limit. A bought item goes into the first generation's own stock.
#pragma once

#include <vector>

#include "core/ui/older/scroll_data.h"
#include "engine/component.h"

struct 商品 {
  int id = 0;
  int 道具id = 0;
  int 价格 = 0;  // In 元宝.
};

class 商店Model : public engine::Component {
 public:
  static inline engine::Instance<商店Model> instance;

  std::vector<::商品> 商品;

  std::vector<ScrollData> 转化商品列表List() const;
  int get商品价格(int id道具) const;  // Of the first goods of that item; 0 when none.
  bool 返回元宝是否可购买(int id道具) const;

 protected:
  void created() override;
};
