// The kinds of equipment, and their values, which the server supplies on first use.
#pragma once

#include <map>
#include <string>

#include <tsl/ordered_map.h>

#include "data/quality.h"

enum class 装备类型 { 武器, 衣服, 饰品 };

struct 装备元数据 {
  std::string id;
  std::string 名字;
  装备类型 类型{};
  ::品质 品质{};
  std::string 描述;
};

// The main value at level L is 初始数值 + 成长数值 × (L − 1).
struct 装备数值数据 {
  int 初始数值 = 0;
  int 成长数值 = 0;
};

namespace GameConfig {

// Both are keyed by the id in decimal.
inline tsl::ordered_map<std::string, 装备元数据> 装备config;
inline std::map<std::string, 装备数值数据> 装备数值config;

void 初始化装备配置();

// An id without a row gives a blue weapon named "无".
const 装备元数据& get装备元Data(int id);
std::string 获取装备_名字带颜色(int id);
std::string 获取装备_名字带颜色_深色(int id);

void 添加装备数值配置项(const std::string& id, int 初始数值, int 成长数值);

// Asks the server, blocking, the first time. A row that it could not read is all 0, and is asked for again at the
// next press or showing. Defined beside the equipment
// store, which asks (equipment/gear/value_rows.cpp).
装备数值数据 get装备数值Data(int id);

}  // namespace GameConfig
