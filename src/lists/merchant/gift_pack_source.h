// The gift packs that the merchant sells.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 礼包数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 9906;

  struct 运行data_ : 运行data {
    static constexpr int 不限购 = -1;
    enum 限购周期 { 永久, 每月, 每周, 每日, 活动期间, 活动每日 };

    int 物品ID = 0;
    int 原价 = 0;
    int 售价 = 0;
    int 限购类型 = 永久;
    int 今日还可购买次数 = 0;  // Within the period of 限购类型, whatever that is.
    int VIP要求 = 0;

    bool 活动礼包() const { return 限购类型 >= 活动期间; }
    std::string T售价() const { return 售价 == 0 ? "免费" : std::to_string(售价); }
    std::string T今日剩余次数() const;
    std::string T剩余时间() const;

    const engine::Properties& properties() const override;
  };

  礼包数据() : 数据源基类(编号, 255, 40) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};

namespace GameMainData {

bool 礼包初始化数据();

}  // namespace GameMainData
