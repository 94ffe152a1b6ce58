// What the princess shop keeps that a reward list changes: the points that its goods cost.
#pragma once

namespace 公主商店积分数据 {

inline int 游商积分 = 0;

}  // namespace 公主商店积分数据
