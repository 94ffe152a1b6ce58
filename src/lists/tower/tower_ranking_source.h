// Yesterday's tower ranking of this server. The player's own place in it goes to 血战Data::昨日排行.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/data_source.h"

class 血战排行榜数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4420;

  struct 运行data_ : 运行data {
    int 排名 = 0;
    std::string 门派名字;  // As typed; the bound property is literal.
    std::int64_t 门派ID = 0;
    int 最高闯关数 = 0;
    int 最高得星 = 0;
    int 难度 = 0;
    int 头像ID = 0;
    int VIP等级 = 0;

    const engine::Properties& properties() const override;
  };

  血战排行榜数据() : 数据源基类(编号, 255, 2) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
