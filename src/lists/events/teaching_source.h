// The masters who are waiting to teach the lineup.
#pragma once

#include <cstdint>

#include "core/ui/data_source.h"

class 高人传授数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 7703;

  struct 运行data_ : 运行data {
    std::int64_t 高人ID = 0;
    int 元ID = 0;  // The place in GameConfig::高人传授元数据.
    int 传授经验 = 0;

    int 所需女儿红() const;
    const engine::Properties& properties() const override;
  };

  高人传授数据() : 数据源基类(编号, 255, 7) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
