// The three artifacts that the player restores from fragments.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace GameConfig {

struct 神器元数据 {
  int id = 0;
  // 1 血量, 2 攻击, 3 防御, 4 内力, 5 暴击, 6 防暴, 7 命中, 8 闪避, 9 格挡, 10 破招.
  std::vector<int> 属性提升;
  std::string 神器名字;
  // Entry i is gained once the artifact's level is above i.
  std::vector<std::string> 效果说明;
  int 对应碎片的道具ID = 0;
  // Entry L raises one of the four pieces from level L to L + 1.
  std::array<int, 20> 升级所需碎片数量{};
};

inline std::map<int, 神器元数据> 神器config;

void 初始化神器配置();

}  // namespace GameConfig
