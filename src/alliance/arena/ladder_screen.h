// The points ladder: two boards, five challengers to choose from, and the shop for its coins.
#pragma once

#include "alliance/arena/ladder_goods.h"
#include "alliance/arena/ladder_store.h"
#include "core/net/reading.h"
#include "core/ui/screen.h"

// Keeps only the state of the view; the standing, boards, challengers and goods live in 积分论剑数据,
// where the store's handlers update them.
class 积分论剑C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  enum 榜单 { 跨服, 本服 };
  enum 商店 { 常规, 成就 };

  void created() override;

  void 切换榜单(榜单 页面);
  void 初始化论剑页面() const;
  void 填充榜首(int 位置) const;
  Node 新榜单行() const;
  void 填充榜单行(const Node& 行, const 积分论剑数据::积分论剑Data& 门派) const;
  // The reference points into the stored boards, whose contents the next reading replaces, so do
  // not hold it across a request.
  const std::vector<积分论剑数据::积分论剑Data>& 当前排行榜() const;
  void 查看门派阵容方法(int 位置) const;
  void 显示排名奖励(榜单 页面) const;

  void 开启挑战人列表页面() const;
  void 初始化挑战人列表() const;
  void 刷新挑战人() const;
  void 挑战论剑(int 位置) const;

  void 打开商店分页(商店 分页);
  void 初始化论剑商店页面();
  void 初始化论剑成就商店页面();
  Button 添加商品行(const std::string& 模板, const 积分论剑数据::论剑商店Data& 商品) const;
  static bool 可以兑换(const 积分论剑数据::论剑商店Data& 商品);
  void 商品兑换方法(int 序号);
  void 成就商品兑换方法(int 序号);

  RereadFlag 首次进入页面;
  // Changed by 切换榜单, which also repaints; setting it alone would leave the old board showing.
  榜单 当前查看页面 = 跨服;
};
