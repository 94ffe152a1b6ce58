// The sponsorship page: seven tiers, the way to the next VIP level, and the rewards for sponsoring.
#pragma once

#include <array>

#include "monetisation/purchase/selling_screen.h"
#include "monetisation/purchase/sponsorship_store.h"

class 赞助C : public 售卖页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void 赞助归来() override;

  void 初始化页面();
  void 显示VIP进度();
  void 赞助奖励页面初始化();
  void 显示分页奖励(int 分页);
  void 打开特权页面();
  void 切换累赞分页(int 分页);
  void 领取(int 分页);
  void 预览礼包(int vip);
  void 查看装备详情(int 装备ID, std::string_view 额外描述);

  赞助数据 数据;
  std::array<bool, 4> 已陈列{};  // each tab, once its gifts are laid out
  bool 特权页面待填 = true;
};
