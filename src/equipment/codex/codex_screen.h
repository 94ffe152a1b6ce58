// The codex: every kind of disciple, equipment and art, with the details of those ever obtained.
#pragma once

#include "core/ui/screen.h"

class 武林谱C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void 选择分页(int 分页);

  int 上次选中 = 0;
};
