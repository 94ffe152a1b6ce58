// The awakening packs on offer. The offer's start goes to 觉醒特惠D::觉醒特惠开始时间戳.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 觉醒特惠数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4407;

  struct 运行data_ : 运行data {
    int 礼包ID = 0;    // 1 to 5.
    int 礼包价格 = 0;  // In yuan.

    // Both are empty for an unknown pack.
    std::string 礼包名称() const;
    std::string 物品描述() const;
    const engine::Properties& properties() const override;
  };

  觉醒特惠数据() : 数据源基类(编号, 255, 199) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
