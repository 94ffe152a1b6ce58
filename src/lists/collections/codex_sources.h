// The codex's three lists: every kind of disciple, equipment and art. What was never obtained shows no name.
#pragma once

#include <string>

#include "core/ui/data_source.h"

struct 武林谱条目 : 运行data {
  std::string 名字;  // In its quality's colour.
  int 品质 = 0;
};

class 武林谱弟子数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 6601;

  struct 运行data_ : 武林谱条目 {
    int 弟子ID = 0;

    bool 未解锁() const;
    const engine::Properties& properties() const override;
  };

  武林谱弟子数据() : 数据源基类(编号) {}

 private:
  void 设置本地数据_() override;
};

class 武林谱装备数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 6602;

  struct 运行data_ : 武林谱条目 {
    std::string 装备ID;

    bool 未解锁() const;
    const engine::Properties& properties() const override;
  };

  武林谱装备数据() : 数据源基类(编号) {}

 private:
  void 设置本地数据_() override;
};

class 武林谱武功数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 6603;

  struct 运行data_ : 武林谱条目 {
    int 武功ID = 0;

    bool 未解锁() const;
    const engine::Properties& properties() const override;
  };

  武林谱武功数据() : 数据源基类(编号) {}

 private:
  void 设置本地数据_() override;
};
