// The page that lists the owned manuals, a tab for each grade.
#pragma once

#include "core/ui/screen.h"

class 秘诀UIC : public UI基类 {
 public:
  static inline engine::Instance<秘诀UIC> instance;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  翻页型列表基类& 秘诀列表() const { return list(); }

 private:
  void created() override;
  void enabled() override;
  void 刷新页面();
  void 选择筛选(int 筛选);

  int 上次选中的筛选是 = 0;
};
