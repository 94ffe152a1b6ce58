// The spirit pearls that can be worked on, with the bag's stock at the time of loading.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 灵珠数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4404;

  struct 运行data_ : 运行data {
    int 道具ID = 0;
    int 现有数量 = 0;
    std::string 灵珠名字;

    bool 合成开关() const;  // The lowest colour cannot be made from another.
    const engine::Properties& properties() const override;
  };

  灵珠数据() : 数据源基类(编号) {}

 private:
  void 设置本地数据_() override;
};
