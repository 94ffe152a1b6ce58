// The six offers of the qi-fragment workshop, and the workshop's counters, which come ahead of them.
#pragma once

#include "core/ui/data_source.h"

class 碎片坊数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4411;

  static inline int 今日已免费刷新次数 = 0, 碎片坊增加免费次数 = 0, 元宝刷新次数 = 0, 怒气值 = 0, 杠杆 = 0;
  static inline bool 玲珑王猜拳开启状态 = false;

  struct 运行data_ : 运行data {
    int 序号 = 0;
    int 兑换真气ID = 0;  // Whose fragments it gives,
    int 需求真气ID = 0;  // and whose it takes.
    int 兑换类型 = 0;    // 1 to 6: fixes the amounts and the price.
    int 购买情况 = 0;

    int 兑换数量() const;
    int 需求数量() const;
    int 需求元宝() const;
    bool 元宝开关() const { return 兑换类型 > 3; }
    const engine::Properties& properties() const override;
  };

  碎片坊数据() : 数据源基类(编号, 255, 231) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
