// An owned piece of equipment and a stack of fragments, with the values and texts that the screens show.
#pragma once

#include <cstdint>
#include <string>

#include "data/equipment_table.h"
#include "engine/properties.h"
#include "equipment/owned_list.h"
#include "firstgen/equipment/local_equipment_table.h"

struct 装备newData : engine::Record {
  // The 唯一ID of every piece that was never cultivated: the server numbers it when it is first strengthened.
  static constexpr std::int64_t 未培养 = -1;

  int Id = 0;
  std::int64_t 唯一ID = 0;
  int 装备的阵容位置 = owned::未穿戴;
  int 等级 = 0;
  int 精炼等级 = 0;
  int now精炼值 = 0;
  int 进阶等级 = 0;

  // The three recast stages: a value in percent, and an affix (0: none) with its quality.
  int 炼形值 = 0, 锻意值 = 0, 淬精值 = 0;
  int 炼形词条 = 0, 炼形词条品质 = 0;
  int 锻意词条 = 0, 锻意词条品质 = 0;
  int 淬精词条 = 0, 淬精词条品质 = 0;

  static 装备newData 读取(Reply& reply);

  装备类型 主属性() const { return GameConfig::get装备元Data(Id).类型; }
  ::品质 品质() const { return GameConfig::get装备元Data(Id).品质; }
  std::string 介绍() const { return 所有装备Config::get装备(Id).介绍; }
  ::加成类型 加成类型() const { return 所有装备Config::get装备(Id).加成类型; }
  bool 已穿戴() const { return 装备的阵容位置 != owned::未穿戴; }
  bool 已选熔炼() const;
  bool 重铸开关() const { return 品质() != ::品质::蓝色; }
  int max精炼值() const;
  float 精炼加成() const;

  // These need the kind's value row: the first asks the server, and throws when that fails.
  float 等级数值() const;  // One row serves all four stats.
  float 进阶重铸加成() const;
  float 下一级进阶加成() const;
  int 主数值() const { return 进阶N级加成(进阶等级); }
  int 进阶下一级主数值() const;
  int 进阶N级加成(int 进阶N) const;  // The main value at that tier.

  std::string 名字() const;
  std::string 名字_进阶() const;
  std::string 品质头像() const { return "1" + std::to_string(Id); }
  std::string T装备于() const;
  std::string T精炼等级() const;
  std::string T进阶等级() const;
  std::string T炼形值() const;
  std::string T锻意值() const;
  std::string T淬精值() const;

  const engine::Properties& properties() const override;
};

struct 装备碎片newdata : engine::Record {
  int id = 0;
  int 数量 = 0;

  装备碎片newdata(int id, int 数量) : id(id), 数量(数量) {}

  ::品质 品质() const { return GameConfig::get装备元Data(id).品质; }
  std::string 名字() const { return GameConfig::get装备元Data(id).名字; }
  std::string 品质头像() const { return "1" + std::to_string(id); }
  int 所需数量() const;
  bool 是否满足合成条件() const { return 数量 >= 所需数量(); }
  std::string T合成还差() const;

  const engine::Properties& properties() const override;
};
