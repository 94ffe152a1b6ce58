// Announces a new sect level, and stores it. Whoever opens it, with the new level as the info number, has already
// credited 每级元宝 for each level gained, and has left the old level in 资源管理器.
#pragma once

#include "core/ui/screen.h"

class 门派升级C : public UI基类 {
 public:
  static constexpr int 每级元宝 = 50;

  void 初始化(int ID) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void enabled() override;

  int 最新等级 = 0;
};
