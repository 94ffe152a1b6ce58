// The kinds of martial art and talent art, and the arts' values, which the server supplies on first use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/quality.h"

namespace 武功Config {

enum class 武功类别 { 主动仙法, Buff仙法, 天赋仙法 };
enum class 武功范围 { 群体, 单体, 无 };
// The kind of insight points that refine an art.
enum class 心得类型 { 无, 攻, 防, 血, 内, 内血, 攻血, 防血, 攻暴击 };

struct 武功元数据 {
  int ID = 0;
  std::string 武功名字;
  武功Config::心得类型 心得类型{};
  ::品质 品质{};
  std::string 简介;
  武功Config::武功类别 武功类别{};
};

// A disciple's innate art. Its strength at level L is 初始强度 + 成长强度 × (L − 1).
struct 天赋武功元数据 {
  int ID = 0;
  std::string 武功名字;
  ::品质 品质{};
  int 特效ID = -1;   // −1: none
  int 武功范围 = 0;  // How many enemies it hits.
  int 是否物理技能 = 0;
  float 初始强度 = 0;
  float 成长强度 = 0;
  int 武功释放率 = 0;  // In percent.
  std::string 简介;
  int 满级增加属性类型 = 0;
  int 满级增加属性值 = 0;
};

// The base bonus grows with the comprehension level, the other three with the refinement level.
// Primary types: 0 攻击, 1 防御, 2 血量, 3 法力. Secondary: 0 暴击, 1 防暴, 2 命中, 3 闪避, 4 破招, 5 格挡.
struct 武功数值数据 {
  int 基础一级属性类型 = 0;
  int 基础一级属性初始值 = 0;
  int 基础一级属性每级增加值 = 0;
  int 面板一级属性类型 = 0;
  int 面板一级属性初始值 = 0;
  int 面板一级属性每级增加值 = 0;
  int 面板二级属性类型 = 0;
  int 面板二级属性初始值 = 0;
  int 面板二级属性每级增加值 = 0;
  int 百分比一级属性类型 = 0;
  float 百分比一级属性初始值 = 0;
  float 百分比一级属性每级增加值 = 0;

  int 基础加成(int 等级) const { return 基础一级属性初始值 + 基础一级属性每级增加值 * (等级 - 1); }
  int 一级面板加成(int 精研) const { return 面板一级属性初始值 + 面板一级属性每级增加值 * 精研; }
  int 二级面板加成(int 精研) const { return 面板二级属性初始值 + 面板二级属性每级增加值 * 精研; }
  float 百分比加成(int 精研) const { return 百分比一级属性初始值 + 百分比一级属性每级增加值 * 精研; }
};

inline constexpr int 站位释放率 = 25;

// Art n is at index n − 1; talent art n is at index n.
inline std::vector<武功元数据> 武功元数据字典;
inline std::vector<天赋武功元数据> 天赋武功元数据字典;
// Keyed by the art id in decimal.
inline std::map<std::string, 武功数值数据> 武功数值config;

void 初始化配置();

// An unknown id is logged and gives the first art.
const 武功元数据& 查看元数据(int id);
std::string 获取武功_名字带颜色(int id);
std::string 获取武功_名字带颜色_深色(int id);

// An unknown id gives the first talent art.
const 天赋武功元数据& 根据ID获取天赋武功元数据(int id);
// An unknown id gives the last talent art.
const 天赋武功元数据& 查看天赋武功元数据(int id);
// A talent art's release rate in words.
std::string 获取发动概率(int id);

void 添加武功数值配置项(const std::string& id, const 武功数值数据& 数值);

// Asks the server, blocking, the first time; throws when that brings no row.
武功数值数据 get武功数值Data(int id);

}  // namespace 武功Config
