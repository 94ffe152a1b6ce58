// The letters screen: showing it reads every letter, and a row's button claims that letter's rewards.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "lists/letter_source.h"

class 传书C : public UI基类 {
 public:
  void 数据填充() override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  static void 领取传书奖励接口(int 操作ID);
  static void 领取传书奖励返回处理(const Reply& reply, 传书数据::运行data_& 传书);
};
