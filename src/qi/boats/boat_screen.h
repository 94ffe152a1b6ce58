// Up to four disciples sail on one timed treasure trip a day, and bring back what they found.
#pragma once

#include <vector>

#include "core/ui/screen.h"
#include "disciples/disciple_store.h"
#include "qi/boats/boat_store.h"

class 行舟C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;
  void fixedStep() override;

  void 刷新页面数据() const;
  void 刷新倒计时() const;

  // Bound by the template to each slot's controls.
  void 选择弟子方法(int 位置);
  void 添加行舟令方法(int 位置);
  void 重置位置方法(int 位置);

  void 按全部按钮() { 选择筛选(0); }
  void 按甲按钮() { 选择筛选(1); }
  void 按乙按钮() { 选择筛选(2); }
  void 按丙按钮() { 选择筛选(3); }
  void 选择筛选(int 筛选);
  新弟子数据C::弟子指针 筛选中的弟子(int 序号) const;
  void 确认选择弟子方法(int 序号);
  void 打开弟子详情页面(int 序号) const;

  void 行舟方法();
  void 收宝();
  void 展示结果页面(const std::vector<行舟数据::归来弟子>& 归来) const;

  int 查看列表甲乙 = -1;  // 0 all, 1 甲, 2 乙, 3 丙
  int 当前选择弟子位置 = 0;
};
