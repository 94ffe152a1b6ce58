// The names of the arenas' robot opponents.
#pragma once

#include <array>
#include <string>

namespace GameConfig {

// All different. Indexed by rank or robot number, so a robot keeps its name from one start to the next.
extern const std::array<std::string, 1500> 论剑机器人名字;

}  // namespace GameConfig
