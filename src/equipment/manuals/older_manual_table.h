// The fifteen first-generation manuals: five for each of three first-generation arts.
#pragma once

#include <cstdint>
#include <string>

#include "data/quality.h"

namespace 秘诀Config {

enum class 秘诀增加属性类型 { 修攻, 修防, 修内, 暴伤, 透伤, 修血 };

struct 秘诀data {
  int id = -1;
  std::string 名字;
  std::string name残本;
  int 可装备武功id = 0;
  std::string 介绍加成属性;
  秘诀增加属性类型 属性类型{};
  bool 是否百分比提升 = false;
  float 提升比例 = 0;
  float 升级提升 = 0;
  ::品质 品质{};
  int 兑换残本水阁令数量 = 0;
  float 提升数值 = 0;

  // For the older screens, which offer rows of this table as if they were owned manuals.
  int 唯一ID = 0;
  std::int64_t 装备武功唯一ID = -1;
};

// An id outside the table gives a blank row, whose id is −1.
秘诀data Get秘诀data(int id);

}  // namespace 秘诀Config
