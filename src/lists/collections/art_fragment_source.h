// The arts whose fragments the player is collecting.
#pragma once

#include <array>

#include "core/ui/data_source.h"

class 武功残章数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 2201;

  struct 运行data_ : 运行data {
    int 残章ID = 0;                 // The art's.
    std::array<int, 6> 残章数量{};  // Bound as 残章1数量 to 残章6数量.

    int 残章种数() const;  // Six for a golden art, else the first three.
    bool 合成残章开关() const;
    const engine::Properties& properties() const override;
  };

  武功残章数据() : 数据源基类(编号, 255, 53) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
