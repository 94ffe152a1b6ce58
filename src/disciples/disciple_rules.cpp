// What follows from a kind's table row and growth row.
#include <algorithm>

#include "core/util/math_tools.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "engine/checked.h"

namespace 新弟子数据C {
namespace {

using QRTM::数学工具::向上取整方法;

int 境界上限(int 弟子ID, int 突破数, float 弟子成长数据::*成长) {
  if (突破数 <= 0) return 0;
  constexpr std::array<float, 6> 倍数{1, 3, 5, 7, 10, 15};
  const float 成长值 = GameConfig::get弟子基础成长Data(弟子ID).*成长;
  return 向上取整方法(成长值 * 20 * 倍数.at(std::min(突破数, engine::count(倍数)) - 1));
}

}  // namespace

int 招募所需魂魄(int 唯一ID) { return GameConfig::get弟子元Data(唯一ID).品质 == 品质::金色 ? 30 : 15; }

std::string 获取弟子成长评级(int 唯一ID) {
  constexpr std::pair<float, const char*> 评级表[] = {{37, "S+"}, {34, "S"},  {30, "S-"}, {27, "A+"},
                                                      {24, "A-"}, {19, "B+"}, {17, "B"}};
  const auto 成长 = GameConfig::get弟子基础成长Data(唯一ID);
  const float 合计 = 成长.攻成长 + 成长.防成长 + 成长.血成长 + 成长.内成长;
  // The floors must run from high to low, since the first one met wins: a sum of 28 misses 30,
  // meets 27 and gives A+.
  for (const auto& [下限, 评级] : 评级表)
    if (合计 >= 下限) return 评级;
  return "B-";
}

std::string 获取弟子类型(int 唯一ID) {
  switch (GameConfig::get弟子基础成长Data(唯一ID).攻防内标签) {
    case 1: return "攻击";
    case 2: return "防御";
    default: return "法力";
  }
}

int 根据境界获取攻上限(int 弟子ID, int 弟子突破数) { return 境界上限(弟子ID, 弟子突破数, &弟子成长数据::攻成长); }
int 根据境界获取防上限(int 弟子ID, int 弟子突破数) { return 境界上限(弟子ID, 弟子突破数, &弟子成长数据::防成长); }
int 根据境界获取血上限(int 弟子ID, int 弟子突破数) { return 境界上限(弟子ID, 弟子突破数, &弟子成长数据::血成长); }
int 根据境界获取内上限(int 弟子ID, int 弟子突破数) { return 境界上限(弟子ID, 弟子突破数, &弟子成长数据::内成长); }

float 根据武学等级获取经验上限(int level) { return static_cast<float>(level + 10); }

// At level 10 with 50 experience, 100 more makes 150. If the next levels cost 60, 70 and 80, it
// pays 60 and 70, has 20 left and returns 12. Experience exactly equal to the cost still gains the
// level.
int 弟子传功后预计等级(int 弟子ID, int 当前等级, int 当前经验, int num) {
  int 经验 = 当前经验 + num;
  for (int 等级 = 当前等级;; ++等级) {
    const float 所需 = GameConfig::弟子升级所需经验(弟子ID, 等级);
    // A level that costs nothing would be passed for ever.
    if (所需 <= 0 || 所需 > static_cast<float>(经验)) return 等级;
    经验 -= 向上取整方法(所需);
  }
}

}  // namespace 新弟子数据C
