// Bonds: the bonuses that a disciple gains from a given piece of equipment, art or partner.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace GameConfig {

enum class 缘分激活类型 { 武器, 服装, 饰品, 武功, 齐上阵 };

enum class 一级属性 { 攻, 防, 血, 内 };

struct 缘分data {
  int 缘分ID = 0;  // The disciple's id × 10 + the slot number.
  std::string 缘分名字;
  std::string 缘分描述;
  缘分激活类型 解锁类型{};
  一级属性 加成类型{};
  float 加成数值 = 0;   // In percent.
  std::vector<int> ID;  // One equipment or art id, or two disciple ids.
};

struct 弟子_缘分data {
  int 弟子ID = 0;
  // Keys of 缘分config. Not every slot names a bond: test for presence.
  std::array<std::string, 7> 缘分ID;
};

// Keyed by the bond id in decimal.
inline tsl::ordered_map<std::string, 缘分data> 缘分config;
// Only the disciples whose first slot holds a bond.
inline tsl::ordered_map<int, 弟子_缘分data> 弟子_缘分config;

// Needs the disciple, equipment and art tables.
void 初始化缘分配置();
// Needs the bond table.
void 初始化弟子_缘分配置();

// The disciples that have a bond with this art or piece of equipment, in table order.
const std::vector<int>& get武功可激活弟子缘分list(int 武功ID);
const std::vector<int>& get装备可激活弟子缘分list(int 装备ID);

}  // namespace GameConfig
