// Raising a disciple by one or five levels with experience scrolls, on the first generation's local records.
#pragma once

#include "disciples/roster/selection_screen.h"
#include "firstgen/disciples/local_disciple_store.h"

class 弟子指点C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 显示进度(int 等级, int 经验, float max经验, int 潜力) const;
  void 消耗经验卷升级(int 升的级别数);
  Routine 升级(std::shared_ptr<弟子运行Data> 记录, int 升的级别数, int 总需要的经验);

  bool 升级中 = false;
};
