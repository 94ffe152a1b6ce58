// The alliance shop's goods. The same reply brings the three balances that they are paid from.
#pragma once

#include <string>

#include "core/ui/data_source.h"

namespace 联盟商店Data {

inline int 当前贡献点 = 0, 当前功勋点 = 0, 当前金属碎片 = 0;

}  // namespace 联盟商店Data

class 联盟商店数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4406;

  struct 运行data_ : 运行data {
    int 序号 = 0;
    int 商品类型 = 0;
    int 商品ID = 0;
    int 兑换货币 = 0;  // 0 contribution, 1 merit, anything else metal fragments.
    int 兑换价格 = 0;
    int 可兑换次数 = 0;  // −1: no limit.
    int 兑换解锁等级 = 0;

    std::string 物品名() const;
    // Goods that the quality icon can show have 品质图; the others an emblem.
    bool 有品质图() const;
    std::string 品质图() const;
    std::string 徽记() const;
    std::string 货币名() const { return 兑换货币 == 0 ? "贡献" : 兑换货币 == 1 ? "功勋" : "金属碎片"; }
    std::string 兑换次数() const { return 可兑换次数 == -1 ? "不限" : std::to_string(可兑换次数); }
    bool 已解锁() const;
    bool 未解锁() const { return !已解锁(); }
    std::string T解锁等级() const { return std::to_string(兑换解锁等级) + "级解锁"; }
    const engine::Properties& properties() const override;
  };

  联盟商店数据() : 数据源基类(编号, 255, 190) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
