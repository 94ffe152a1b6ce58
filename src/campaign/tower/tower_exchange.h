// The tower's exchange, in two tabs. The server alone checks and takes the price.
#pragma once

#include <array>
#include <vector>

#include "core/net/reward.h"
#include "core/ui/screen.h"

class 血战兑换页 {
 public:
  enum 分页 { 兑换, 奖励 };

  explicit 血战兑换页(const UI基类& 页面_) : 页面(页面_) {}

  void 打开兑换页面();
  void 切换(分页 页);
  void 兑换奖励方法(int 序号);

 private:
  struct 兑换商店物品 {
    奖励展示Data 商品;
    int 兑换价格 = 0;
    int 已兑换次数 = 0;
  };

  void 查询列表(分页 页);
  void 显示列表(分页 页);

  const UI基类& 页面;
  std::array<std::vector<兑换商店物品>, 2> 各页列表;
  分页 当前兑换所在页面 = 兑换;
};
