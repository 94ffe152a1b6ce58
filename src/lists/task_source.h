// The day's tasks. The same reply brings the points and the chests, which go to 每日任务Data.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 每日任务数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 7702;

  struct 运行data_ : 运行data {
    int 任务ID = 0;
    int 任务进度 = 0;
    int 领取情况 = 0;

    std::string 任务内容() const;
    std::string 奖励内容() const;
    std::string T进度() const;
    bool 领取按钮开关() const { return !已完成开关() && 达成(); }
    bool 前往按钮开关() const { return !已完成开关() && !达成(); }
    bool 已完成开关() const { return 领取情况 > 0; }

    // Unless a chest is waiting, this also keeps 每日任务Data::还没有完成的任务 current.
    bool 红点开启() const override;
    const engine::Properties& properties() const override;

   private:
    bool 达成() const;
  };

  每日任务数据() : 数据源基类(编号, 255, 43) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
