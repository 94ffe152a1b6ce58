// The hidden blacksmith's recipes: two pieces of equipment and meteor iron make a better piece.
#pragma once

#include <map>

namespace 隐世铁匠数据 {

struct 打造装备Data {
  int 打造的装备ID = 0;
  int 需要的装备ID1 = 0;
  int 需要的装备ID2 = 0;
  int 需要陨铁数量 = 0;
};

// By the piece that is forged.
inline std::map<int, 打造装备Data> 打造装备配方Dic;

void 初始化打造装备配置();

}  // namespace 隐世铁匠数据
