// The bag: four tabs of items, and the panels that ask how many to use and which reward to take.
#pragma once

#include "core/ui/screen.h"
#include "shell/bag/item_use.h"

class 背包C : public UI基类, private 道具使用 {
 public:
  static inline engine::Instance<背包C> instance;

  // The first generation's campaign drops its bag items here. This bag is the server's, so it keeps none of them.
  static void 物品放入背包(int /*ID*/, int /*num*/) {}

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  void 刷新令牌列表() const { 重绘列表(令牌页); }

 private:
  enum 页面 { 普通页, 盒子页, 令牌页, 材料页 };

  void created() override;
  void 切换页面(int 页);
  void 重绘列表(int 页) const;
  翻页型列表基类& 分页列表(int 页) const;
  bool 已建列表(int 页) const;

  void 使用道具(int 序号);
  void 使用普通道具(int id);
  void 使用盒子道具(int id);
  void 使用令牌道具(int id);

  void 打开数量面板();
  int 可用数量() const;
  void 设置数量(int num);
  void 确认使用道具方法();
  bool 发送使用请求() const;
  bool 打开礼包() const;

  void 初始化选择使用道具面板();
  void 选择道具(int index);
  void 确认使用选择道具();

  int 当前页面 = 普通页;
};
