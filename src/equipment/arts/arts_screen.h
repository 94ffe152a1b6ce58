// The arts page: a container, and within it the list of owned arts with its grade filter.
#pragma once

#include "core/ui/screen.h"

class 武功管理C : public UI基类 {
 public:
  static inline engine::Instance<武功管理C> instance;

 private:
  void created() override;
  void enabled() override;
};

class 武功UIC : public UI基类 {
 public:
  static inline engine::Instance<武功UIC> instance;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  // Forgets the operated row, counts again, and starts the list from its first page.
  void 刷新页面();

  翻页型列表基类& 武功列表() const { return list(); }

 private:
  void created() override;
  void enabled() override;
  void 选择筛选(int 筛选);

  int 上次选中的筛选是 = -1;
};
