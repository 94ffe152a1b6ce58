// Feeding fruits to the roster's selected disciple, with a tab for each group of stats.
#pragma once

#include "core/net/reply.h"
#include "disciples/roster/selection_screen.h"

class 服丹C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 刷新果实();
  void 打开分页();
  void 填充果实行(const Node& 行, const 丹药元数据& 丹药);

  void 服丹接口(const std::string& 服用丹药id);
  void 服丹返回处理(const Reply& reply, const std::string& 服用丹药id);

  int 当前分页 = 0;
};
