// Choosing the souls that a disciple studies with, one at a time or many at once.
#pragma once

#include "disciples/roster/selection_screen.h"

class 弟子武学C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  bool 可以进入() const override;

  void 初始化页面属性();
  void 重建魂魄列表();
  Node 新魂魄条目(int id) const;
  void 列出魂魄(const Node& 条目, int 序号, int 图标类型, int id, const std::string& 名字) const;
  void 选择魂魄(const Node& 条目);

  // Each toasts when it does not hold.
  bool 已选择魂魄() const;
  bool 未达上限() const;

  void 点击修炼();
  void 点击一键修炼();
  void 确定一键修炼();
  void 修炼魂魄加();
  void 修炼魂魄减();
  void 设置魂魄数量(int 数量);

  int 当前选择魂魄id = -1;
  int 魂魄数量 = 1;
};
