// A question of the disciple table about the lineup, kept beside the lineup store that it reads.
#include "battle/lineup/lineup_store.h"
#include "data/disciple_table.h"

int GameConfig::获取弟子阵容女性弟子数量() {
  constexpr int 女 = 2;
  int 数量 = 0;
  for (const auto& 各位 : {阵容数据::阵容ID数组, 阵容数据::阳七星ID数组, 阵容数据::阴七星ID数组})
    for (const int id : 各位) 数量 += 弟子config.contains(id) && 弟子config.at(id).性别 == 女;
  return 数量;
}
