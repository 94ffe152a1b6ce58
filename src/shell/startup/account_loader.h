// The loader: after login it reads the whole account on a worker, then opens the main page or a notice.
#pragma once

#include "engine/component.h"

class 资源加载面板C : public engine::Component {
 public:
  enum class 结果 { 失败, 完成, 尚未起名 };

  // Stops at the first read that fails, and shows its code.
  static 结果 初始化读取账号资源();

 private:
  void enabled() override { 加载数据(); }
  void 加载数据();
  void 读取完成(结果 资源读取正常);
};
