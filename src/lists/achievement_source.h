// Where the player stands in each achievement. Those that can be claimed come first.
#pragma once

#include <string>

#include "core/ui/data_source.h"

class 成就系统数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4419;

  // What the tables lack reads as an empty text.
  struct 运行data_ : 运行data {
    int 成就ID = 0;
    int 成就完成情况 = 0;  // 1: the current tier can be claimed.
    int 成就完成进度 = 0;  // The current tier, from 0.

    std::string 成就标题() const;
    std::string 成就内容() const;
    std::string 奖励内容() const;
    bool 领取按钮开关() const { return !已完成开关() && 红点开启(); }
    bool 前往按钮开关() const { return !已完成开关() && !红点开启(); }
    bool 已完成开关() const { return 成就完成进度 >= 档数(); }
    bool 红点开启() const override { return 成就完成情况 == 1; }
    const engine::Properties& properties() const override;

   private:
    int 档数() const;
    int 显示档() const;
  };

  成就系统数据() : 数据源基类(编号, 102, 5) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
