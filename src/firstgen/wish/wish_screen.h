// The wish's screen: the disciples of grade 甲 to choose from, the day's count, and what the wish brought.
#pragma once

#include "core/ui/older/older_screen.h"

class 许愿UIBaseNew : public UIBase {
 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 初始化刷新();
  void 刷新弟子列表();
  void 刷新许愿次数();
  void 许愿选择弟子(int id);
  void 许愿();

  engine::Node 获得obj;
  engine::Text T许愿获得;
  int id许愿选择弟子 = -1;
};
