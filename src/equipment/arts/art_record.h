// An owned martial art, with the bonuses and texts that the screens show.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/art_table.h"
#include "engine/properties.h"
#include "equipment/owned_list.h"

namespace 武功Config {

inline constexpr std::int64_t 空秘诀槽 = -1;
constexpr std::array<std::int64_t, 3> 初始化秘诀id() { return {空秘诀槽, 空秘诀槽, 空秘诀槽}; }

struct 武功运行Data : engine::Record {
  int Id = 0;
  std::int64_t 唯一ID = 0;
  bool 是否天赋仙法 = false;
  int 装备的阵容位置 = owned::未穿戴;
  int 装备的槽位 = -1;
  int 武功等级 = 0;  // Raised by comprehension.
  int now_参悟经验 = 0;
  int now精研等级 = 0;
  int 进阶等级 = 0;
  int 进阶消耗神秘武功页 = 0;
  bool 读取过秘诀 = false;
  std::array<std::int64_t, 3> 秘诀唯一ID = 初始化秘诀id();
  bool 弟子装备武功是否选择 = false;
  bool 武功UI列表是否选择 = false;

  static 武功运行Data 读取(Reply& reply);

  // An unknown type gives "".
  static std::string 根据类型获取属性str(int 类型);
  static std::string 根据类型获取二级属性str(int 类型);

  ::品质 品质() const { return 查看元数据(Id).品质; }
  武功Config::武功类别 武功类别() const { return 查看元数据(Id).武功类别; }
  武功Config::心得类型 心得类型() const { return 查看元数据(Id).心得类型; }
  std::string 简介() const { return 查看元数据(Id).简介; }
  bool 已穿戴() const { return 装备的阵容位置 != owned::未穿戴; }

  std::string 武功名字() const { return 获取武功_名字带颜色(Id); }
  std::string 品质头像() const { return "2" + std::to_string(Id); }
  std::string T装备于() const;
  std::string T武功类别() const;
  std::string T心得类型() const;
  std::string T精研等级() const;

  int max_参悟经验() const;
  int 参悟消耗经验值() const { return 品质() == ::品质::金色 ? 15 : 5; }
  int 下级需求心得num() const { return 2 * now精研等级 + 1; }
  int 可分解出的心得数量() const;

  // These need the kind's value row: the first asks the server, and throws when that fails.
  int 一级基础加成() const;
  int 一级基础加成_下一级() const;
  int 一级面板加成() const;
  int 一级面板加成_下一级() const;
  int 二级面板加成() const;
  int 二级面板加成_下一级() const;
  float 一级百分比加成() const;
  float 一级百分比加成_下一级() const;

  // The bonus rows and each attribute's texts are read by name: property("T攻击加成").
  const engine::Properties& properties() const override;
};

}  // namespace 武功Config

using 武功Config::武功运行Data;
