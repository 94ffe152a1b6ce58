// The fourteen sponsorship tiers of the princess shop, each with its rewards. Whether a tier is claimed, and how much
// was sponsored, the shop reads with its own state and keeps here, where the rows can show it.
#pragma once

#include <array>
#include <string>

#include "core/net/reward.h"
#include "core/ui/data_source.h"

class 公主商店返利数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4409;
  static constexpr int 档位数 = 14;

  // Written by the shop's state read; 1 is claimed.
  static inline int 累计充值元宝 = 0;
  static inline std::array<int, 档位数> 档位奖励领取情况{};

  struct 运行data_ : 运行data {
    int 档位 = 0;  // Its place in the reply, which a claim sends back.
    int 档位金额 = 0;
    奖励列表 奖励list;

    int 领取情况() const;
    std::string T奖励内容() const;
    const engine::Properties& properties() const override;
  };

  公主商店返利数据() : 数据源基类(编号, 255, 216) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
