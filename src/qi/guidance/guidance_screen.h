// Spends guidance experience on the owned disciples, one or five levels at a time, by grade.
#pragma once

#include "core/ui/screen.h"

class 指点C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;

  void 查看全部() { 选择筛选(0); }
  void 查看甲() { 选择筛选(1); }
  void 查看乙() { 选择筛选(2); }
  void 查看丙() { 选择筛选(3); }
  void 选择筛选(int 筛选);

  // By the row's index in the list that the filter shows.
  void 提升一级(int 序号);
  void 提升五级(int 序号);
  bool 选中弟子(int 序号);
  void 提升(int 级数);

  int 上次选中的筛选是 = -1;  // 0 all, 1 甲, 2 乙, 3 丙
  int 弟子ID = 0;
};
