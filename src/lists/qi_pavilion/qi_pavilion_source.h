// The spirit-qi pavilion's six offers, each bought at most once, until the next refresh brings a new six.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 灵气阁数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4403;
  static constexpr int 行数 = 6;

  struct 运行data_ : 运行data {
    int 序号 = 0;  // Sent back to buy the row.
    int 道具ID = 0;
    int 数量 = 0;
    int 货币类型 = 0;  // 0 灵石, anything else spirit-pearl fragments.
    int 售价 = 0;
    int 购买情况 = 0;  // 0 not bought.

    std::string T灵珠名字() const;
    std::string T购买文字() const { return 购买情况 != 0 ? "已购买" : "购买"; }
    bool 元宝开关() const { return 货币类型 == 0; }
    bool 灵珠碎片开关() const { return 货币类型 == 1; }
    std::string T价格() const { return std::to_string(售价); }
    const engine::Properties& properties() const override;
  };

  灵气阁数据() : 数据源基类(编号, 255, 160) {}

 private:
  // Also brings the time of the next free refresh.
  void 设置返回数据_(Reply& reply) override;
};
