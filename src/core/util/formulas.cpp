/*
 * Computes rounding, familiarity and experience thresholds. Only the table 等级经验 holds state: 初始化配置
 * must fill it before 获取 of a level's 门派 experience, or at throws.
 */
#include "core/util/formulas.h"

#include <cmath>

#include "core/util/math_tools.h"

namespace Tool计算数字 {
namespace {

float powerOfTen(int exponent) { return static_cast<float>(std::pow(10, exponent)); }

}  // namespace

// 1250 with two digits dropped is 12.5, rounds to 13 and gives 1300.
int Toint去除位数(float num, int 去除的位数) { return engine::toInt(std::round(num / powerOfTen(去除的位数)) * 100.0); }

float 去除小数点位数(float num, int 去除位数) {
  return std::nearbyint(num * powerOfTen(去除位数)) / powerOfTen(去除位数);
}

}  // namespace Tool计算数字

namespace Tool计算熟络度等级 {

float 熟络度计算公式(int 当前等级) { return static_cast<float>(当前等级) * 10; }
int 获取下一级熟络度(int 当前等级) { return QRTM::数学工具::向上取整方法(熟络度计算公式(当前等级)); }
float check熟络度(int 当前等级, float 当前熟络度) { return 当前熟络度 - 熟络度计算公式(当前等级); }

}  // namespace Tool计算熟络度等级

namespace Config玩家经验 {

void 初始化配置() {
  constexpr int kLevels = 300;
  等级经验.clear();
  // Levels 0, 1 and 2 take 12, 25 and 54. The table ends at level 299.
  for (int level = 0; level < kLevels; ++level) 等级经验.push_back((8 * level + 5) * level + 12);
}

int Get下一级门派经验(int 等级) { return 等级经验.at(等级); }
int Get下一级联盟经验(int 等级) { return 等级 * 1000 - 100; }

}  // namespace Config玩家经验
