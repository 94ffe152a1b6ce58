// One owned qi and one stack of qi fragments, with everything that the screens show of them.
#pragma once

#include <cstdint>
#include <string>

#include "data/qi_table.h"
#include "engine/properties.h"

// One bonus line of an owned qi: now, at the next level and after the next advance.
struct 真气加成行 {
  真气加成类型 类型{};
  int 当前加成 = 0;
  int 下一级加成 = 0;
  int 进阶加成 = 0;

  bool 一级属性() const { return 类型 < 真气加成类型::暴击; }
  bool 千分比() const { return 类型 >= 真气加成类型::攻透; }

  // One of the three values as it is shown: "700", or "7%" for a type that counts in tenths of a percent.
  std::string 文字(int 加成) const;
};

class 真气运行Data : public engine::Record {
 public:
  static constexpr int 未装备 = 44;
  static constexpr int 最高进阶等级 = 3;

  真气运行Data() = default;
  真气运行Data(std::int64_t 唯一ID, int 元ID, int 真气等级, int 装备的阵容位置)
      : 唯一ID(唯一ID), 元ID(元ID), 真气等级(真气等级), 装备的阵容位置(装备的阵容位置) {}

  std::int64_t 唯一ID = 0;
  int 元ID = 0;
  int 真气等级 = 0;
  int 真气进阶等级 = 0;    // 0 to 最高进阶等级.
  int 装备的阵容位置 = 0;  // A lineup slot, or 未装备.
  int 锁定状态 = 0;        // 1: locked.

  const 真气元数据& 元数据() const { return 真气数据::查看元数据(元ID); }
  int 品质() const { return 元数据().真气品质; }

  std::string 真气name() const;
  std::string 真气name_不带锁定() const;
  std::string 真气name_不带进阶() const { return 元数据().带颜色名字(); }
  std::string 真气name_不带任何() const { return 元数据().真气名字; }
  std::string T装备于() const;
  std::string T锁定文字() const { return 锁定状态 != 0 ? "解锁" : "锁定"; }

  float 进阶加成倍数_一级属性() const;
  float 进阶加成倍数_二级属性() const;
  float 进阶后加成倍数_一级属性() const;
  float 进阶后加成倍数_二级属性() const;

  // Line 0, 1 or 2. Controls read its values as 当前加成0, 类型1一级开关, 进阶加成2_int and so on.
  真气加成行 加成(int 行) const;

  const engine::Properties& properties() const override;
};

class 真气碎片data : public engine::Record {
 public:
  static constexpr int 所需数量 = 90;

  真气碎片data() = default;
  真气碎片data(int id, int 数量) : id(id), 数量(数量) {}

  int id = 0;  // The kind of qi that the pieces compose.
  int 数量 = 0;

  bool 是否满足合成条件() const { return 数量 >= 所需数量; }
  std::string 真气name() const { return 真气数据::查看元数据(id).带颜色名字(); }

  const engine::Properties& properties() const override;
};
