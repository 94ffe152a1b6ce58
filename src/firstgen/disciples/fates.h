// The fates of the disciples that stand in the first generation's lineup. A fate is on when its partners stand in the
// lineup too, or when the disciple wears its item or art, and then adds a fraction of one base stat.
#pragma once

#include <map>
#include <vector>

#include "data/firstgen/bonds.h"

namespace 缘分Model {

// Each lineup disciple's own fates, with their own flags. A key for each disciple in the lineup.
inline std::map<int, std::vector<缘分data>> dic阵容缘分;

// Replaces what the disciple had.
void add缘分(int 弟子id, const std::vector<int>& 缘分ids);
void RemoveAt缘分(int 弟子id);

// Re-evaluates every 齐上阵 fate: on when all its partners are keys of the map.
void 判断齐上阵是否解锁();
void 循环判断是否都满足齐上阵id(std::vector<缘分data>& list);
bool 判断是否都满足齐上阵id(const std::vector<int>& ids);

bool 返回是否满足缘分(int 弟子id, int 缘分id);
// The sum of the fractions of the disciple's fates that are on, for that stat.
float 通过弟子id返回加成类型提升数值(int 弟子id, 缘分加成类型 类型);

// Re-evaluates the disciple's fates of that kind against what it wears; 齐上阵 turns them all off.
void 装备判断缘分是否解锁(int 弟子id, 缘分解锁类型 类型);
void 根据装备id和类型解锁缘分(int 弟子id, int 二级id, 缘分解锁类型 类型);
void 根据装备id和类型解除缘分(int 弟子id, int 二级id, 缘分解锁类型 类型);

}  // namespace 缘分Model
