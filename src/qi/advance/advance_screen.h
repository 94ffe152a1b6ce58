// Advances one qi on a twin of the same kind and advance, shown as it is now and as it will be.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ui/screen.h"
#include "qi/qi_store.h"

class 真气进阶C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;

  void 初始化页面() const;
  void 画加成行(std::string_view 前缀, int 行, std::string_view 数值) const;
  void 画消耗真气() const;
  void 选择消耗真气(int 序号);
  void 执行进阶();

  真气数据::真气 真气_;
  std::int64_t 选择消耗的真气ID = -1;
};
