// A visiting master, thanked with or without 仙酿, teaches the disciples of the experience slots.
#pragma once

#include <cstdint>

#include "core/ui/screen.h"
#include "qi/teaching/teaching_store.h"

class 高人传授C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void 传授(bool 女儿红, int 所需女儿红);
  void 显示传授结果(const 传授数据::传授结果& 结果) const;

  std::int64_t 高人ID = 0;
};
