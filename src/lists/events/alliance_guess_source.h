// The contest's last sixteen alliances, one of which the player may back. That choice comes with them.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 联盟16强数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 8801;

  struct 运行data_ : 运行data {
    int 联盟ID = 0;
    std::string 联盟名字;  // As typed; the bound property is literal.
    int 剩余人数 = 0;
    int 支持人数 = 0;

    bool 已支持按钮显示() const;
    bool 支持按钮显示() const { return !已支持按钮显示(); }
    const engine::Properties& properties() const override;
  };

  联盟16强数据() : 数据源基类(编号, 255, 73) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
