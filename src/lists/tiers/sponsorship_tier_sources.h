// The tiers of the two sponsorship events. In the cumulative event a tier is a threshold of 紫灵石 sponsored during
// the event, claimed once; in the single event it is one sponsorship of an amount, claimed once for each that was
// counted, up to a limit.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/reward.h"
#include "core/ui/data_source.h"

class 累计充值活动数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4402;

  // What the event's screen shows beside the tiers; every load writes them first.
  static inline int 当前赞助元宝 = 0;
  static inline std::int64_t 活动结束时间戳 = 0;

  struct 运行data_ : 运行data {
    int 档位 = 0;  // Its place in the reply, which a claim sends back.
    int 档位金额 = 0;
    奖励列表 奖励list;
    int 领取情况 = 0;  // Not 0 is claimed.

    bool 领取按钮开关() const;
    const engine::Properties& properties() const override;
  };

  累计充值活动数据() : 数据源基类(编号, 255, 125) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};

class 单笔赞助活动数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4413;

  struct 运行data_ : 运行data {
    int 档位 = 0;
    int 单笔赞助档 = 0;
    奖励列表 奖励list;
    int 领取上限 = 0;
    int 已赞助次数 = 0;
    int 已领取次数 = 0;

    bool 领取按钮开关() const { return 已领取次数 < 领取上限 && 已领取次数 < 已赞助次数; }
    bool 赞助按钮开关() const { return 已赞助次数 < 1 || 已领取次数 >= 已赞助次数; }
    const engine::Properties& properties() const override;
  };

  单笔赞助活动数据() : 数据源基类(编号, 255, 243) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
