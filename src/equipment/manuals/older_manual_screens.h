// The two pages that work on first-generation manuals: composing one from its pages, and advancing one.
#pragma once

#include "core/ui/screen.h"
#include "equipment/manuals/older_manual_store.h"

class 秘诀合成C : public UI基类 {
 private:
  void created() override;
  void 秘诀合成按钮(int 序号);
};

class 秘诀进阶C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void 进阶();
  void 进阶返回处理(Reply reply);

  std::shared_ptr<秘诀运行Data> data;
};
