// How a disciple grows beyond its level: the awakening texts and the soul cost of breakthroughs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

struct 弟子觉醒数据 {
  std::vector<std::string> 词条描述;  // Six texts, stage 1 first.
};

namespace GameConfig {

// By disciple id; most kinds have no row.
inline tsl::ordered_map<int, 弟子觉醒数据> 弟子觉醒config;
// Breakthroughs already made (0 to 39) → souls that the next one costs a gold disciple.
inline std::map<int, int> 弟子突破魂魄需求;

void 初始化_弟子觉醒配置();
void 初始化突破魂魄所需配置();

}  // namespace GameConfig
