// The story battle that the campaign offers after chapter two, until it is won.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 特殊挑战C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;

 private:
  void enabled() override;
  void 挑战接口();
  void 挑战返回处理(Reply reply);
};
