// The carnival's tasks, and the player's four counts of this period, which come behind them.
#pragma once

#include <string>

#include "core/net/reward.h"
#include "core/ui/data_source.h"

class 狂欢活跃有礼数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4417;

  static inline int 本期名山挑战次数 = 0, 本期残章拼合次数 = 0, 本期消耗精力点数 = 0, 本期血战过关数 = 0;

  struct 运行data_ : 运行data {
    int 序号 = 0;
    int 任务类型 = 0;  // Which of the counts above, from 0. Any other task has no texts and is never reached.
    int 任务需求 = 0;
    int 领取情况 = 0;
    奖励列表 奖励list;

    std::string T任务名字() const;
    std::string T任务进度() const;
    std::string T奖励内容() const;
    std::string T领取文字() const { return 领取情况 > 0 ? "已领取" : "领取"; }
    bool 任务是否达标() const;
    bool 领取按钮开关() const { return 领取情况 > 0 || 任务是否达标(); }
    bool 不领取按钮开关() const { return !领取按钮开关(); }
    const engine::Properties& properties() const override;
  };

  狂欢活跃有礼数据() : 数据源基类(编号, 255, 252) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
