// The three artifacts, each with a panel for its repair and one for its effects.
#pragma once

#include "core/ui/screen.h"
#include "disciples/artifacts/artifact.h"

class 神器C : public UI基类 {
 public:
  static inline 神器组 神器List;

  void 操作数据源单行(int ID, int 操作序号) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 修复神器方法() const;
  void 升级残片(int 位置) const;
  void 初始化神器效果面板() const;

  bool 读取过神器信息 = false;
  std::shared_ptr<神器Data> 当前神器Data;
};
