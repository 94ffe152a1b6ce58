// The hub's first tab: praying for rain once a day, and feeding the sacred tree's fruits to a disciple.
#pragma once

#include <vector>

#include "core/ui/screen.h"

class 参拜C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;

  void 刷新页面数据() const;
  void 祈雨() const;

  void 初始化果实页面();
  void 初始化服用果实弟子() const;
  void 初始化果实列表();
  void 选择服用果实弟子(int 序号);
  void 选择果实方法(const Node& 格);
  void 服用果实();

  int 服用果实弟子ID = -1;
  std::vector<int> 选择服用果实List;  // In the order of ticking.
};
