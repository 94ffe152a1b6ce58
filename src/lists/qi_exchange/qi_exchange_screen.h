// The qi exchange: one owned qi becomes a qi of another kind, for purple spirit stones by its advancement tier.
#pragma once

#include <cstdint>

#include "core/ui/screen.h"

class 真气兑换C : public UI基类 {
 public:
  static int 价格(int 进阶等级);

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 选择兑换真气(int 真气ID);

 private:
  void created() override;

  void 初始化页面();
  void 选择消耗真气(int 序号);
  void 确认交换方法();
  void 交换真气接口();
  void 交换真气返回处理(Reply reply);

  std::int64_t 消耗真气唯一ID = -1;
  int 选择兑换的真气ID = -1;
  Node 上次选择兑换真气Obj;
  int 花费价格 = 1000;
};
