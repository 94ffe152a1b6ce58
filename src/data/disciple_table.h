// The kinds of disciple, and their growth values, which the server supplies on first use.
#pragma once

#include <array>
#include <map>
#include <string>

#include <tsl/ordered_map.h>

#include "data/quality.h"

namespace GameConfig {

enum class 二级属性 { 暴击, 防暴, 命中, 闪避, 破招, 格挡 };

struct 二级属性槽 {
  二级属性 类型;
  int 值;
};

}  // namespace GameConfig

struct 弟子元数据 {
  int id = 0;
  ::品质 品质{};
  std::string 名字;
  std::string 弟子介绍;
  int 性别 = 0;  // 1 male, 2 female
  int 额外血量成长 = 0;
  int 额外攻击成长 = 0;
  int 额外防御成长 = 0;
  int 额外内力成长 = 0;
  // clang-format off
  GameConfig::二级属性 二级属性1类型{}; int 二级属性1v = 0;
  GameConfig::二级属性 二级属性2类型{}; int 二级属性2v = 0;
  GameConfig::二级属性 二级属性3类型{}; int 二级属性3v = 0;
  GameConfig::二级属性 二级属性4类型{}; int 二级属性4v = 0;
  GameConfig::二级属性 二级属性5类型{}; int 二级属性5v = 0;
  GameConfig::二级属性 二级属性6类型{}; int 二级属性6v = 0;
  // clang-format on
  int 额外初始血量 = 0;
  int 额外初始第二项 = 0;
  int 敏捷 = 0;

  // The six slots above, for walking or indexing.
  std::array<GameConfig::二级属性槽, 6> 二级属性槽位() const;
};

struct 弟子成长数据 {
  float 初始攻 = 0;
  float 初始防 = 0;
  float 初始血 = 0;
  float 初始内 = 0;
  float 血成长 = 0;
  float 攻成长 = 0;
  float 防成长 = 0;
  float 内成长 = 0;
  int 天赋武功id = 0;
  int 一级升级经验 = 0;
  int 攻防内标签 = 0;  // 1 attack, 2 defence, anything else inner force
};

namespace GameConfig {

inline tsl::ordered_map<int, 弟子元数据> 弟子config;
// Keyed by the id in decimal.
inline std::map<std::string, 弟子成长数据> 弟子成长config;

void 初始化弟子配置();

// Throws for an id without a row.
const 弟子元数据& get弟子元Data(int id);

// The three names give "无" for an id without a row. The plain one also names mountain guards (40000 and up).
std::string 获取弟子元数据_名字(int id);
std::string 获取弟子元数据_名字带颜色(int id);
std::string 获取弟子元数据_名字带颜色_深色(int id);

// In the lineup and both seven-star rows (battle/lineup/women_in_lineup.cpp, beside the lineup store).
int 获取弟子阵容女性弟子数量();

void 添加弟子成长配置项(const std::string& id, float 初始血, float 初始攻, float 初始防, float 初始内, float 成长血,
                        float 成长攻, float 成长防, float 成长内, int 天赋武功id, int 一级升级经验, int 攻防内标签);

// Asks the server, blocking, the first time. A row that it could not read is all 0, and is asked for again at the
// next press or showing. Defined beside the disciple
// store, which asks (disciples/growth_rows.cpp).
弟子成长数据 get弟子基础成长Data(int id);

// The experience that takes a disciple of this kind from 弟子等级 to the next level.
float 弟子升级所需经验(int 弟子ID, int 弟子等级);

}  // namespace GameConfig
