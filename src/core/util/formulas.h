// Small formulas that several features share: rounding, familiarity, and the experience that a level takes.
#pragma once

#include <vector>

namespace Tool计算数字 {

// Drops that many digits, halves away from zero, then multiplies by 100 however many were dropped.
int Toint去除位数(float num, int 去除的位数);

// Keeps that many decimal places, halves to the even neighbour.
float 去除小数点位数(float num, int 去除位数);

}  // namespace Tool计算数字

namespace Tool计算熟络度等级 {

float 熟络度计算公式(int 当前等级);
int 获取下一级熟络度(int 当前等级);
float check熟络度(int 当前等级, float 当前熟络度);  // What is left over; from 0 up, the next level is reached.

}  // namespace Tool计算熟络度等级

namespace Config玩家经验 {

inline std::vector<int> 等级经验;

void 初始化配置();
int Get下一级门派经验(int 等级);
int Get下一级联盟经验(int 等级);

}  // namespace Config玩家经验
