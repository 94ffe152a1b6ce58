// The event tower's eleven milestones, and which of them the player has claimed.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 锁妖塔成就奖励 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4412;

  struct 运行data_ : 运行data {
    int 序号 = 0;
    int 领取情况 = 0;

    int 目标层数() const;
    std::string T奖励内容() const;
    bool 领取开关() const;
    const engine::Properties& properties() const override;
  };

  锁妖塔成就奖励() : 数据源基类(编号, 255, 241) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
