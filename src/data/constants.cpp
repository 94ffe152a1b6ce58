/*
 * Expands the level-up factors from runs of equal values into one entry per level at compile time,
 * and colours VIP titles by bands of levels. Both public lookups clamp the level before indexing.
 */
#include "data/constants.h"

#include <algorithm>

#include "data/quality.h"
#include "engine/markup.h"

namespace GameConfig {
namespace {

// From level 21 to level 284 each factor holds for three levels.
// clang-format off
constexpr float 每三级倍数[] = {
    6, 9, 10, 14, 15.5, 20.5, 23, 30, 33.5, 42, 47,
    58, 64, 78.5, 104, 134.5, 169.5, 210, 257, 425, 467.5, 687,
    757, 1042, 1375, 1767.5, 2227, 2760, 3375, 3717, 4092, 4508.5, 4967,
    5467, 6017, 6625, 7292, 8025, 8833.5, 9717, 10692, 11767, 12950, 13217,
    13483.5, 13758.5, 14042, 14325, 14617, 14917, 15217, 15525, 15842, 16167, 16492,
    16825, 17167, 17517, 17875, 18233.5, 18600, 18975, 19358.5, 19750, 20150, 20558.5,
    20975, 21400, 21833.5, 22275, 22725, 23180, 23650, 24125, 24608.5, 25105, 25617,
    26142, 26667, 27192, 27742, 28300, 28875, 29450, 30050, 30650, 31275, 31900,
};
// clang-format on

constexpr auto 展开升级经验倍数() {
  std::array<float, 291> 倍数{};
  auto 下一级 = 倍数.begin();
  // The runs must fill the array exactly: 6 + 9 + 6 + 88 × 3 + 2 + 1 + 3 = 291. A shorter total
  // would leave factors of 0 at the end.
  const auto 连续 = [&](int 级数, float 值) { 下一级 = std::fill_n(下一级, 级数, 值); };
  连续(6, 1);
  连续(9, 1.5f);
  连续(6, 3.5f);
  for (const float 值 : 每三级倍数) 连续(3, 值);
  连续(2, 32550);
  连续(1, 32500);  // Level 287 is a little cheaper than the two before it.
  连续(3, 33200);
  return 倍数;
}

const char* vip颜色(int vip等级) {
  // Level 14 shares white with levels 1 and 2, although it has a title of its own.
  if (vip等级 < 3 || vip等级 > 13) return "#FFFFFF";
  if (vip等级 <= 5) return "#37FF00";
  if (vip等级 <= 8) return "#64B2FF";
  if (vip等级 <= 10) return "#DB5FFF";
  if (vip等级 == 11) return "#FFF700";
  return vip等级 == 12 ? "#FF7A00" : "#FF2D00";
}

}  // namespace

// Being constant-initialised, the table can already be read by static initialisers in other files.
constinit const std::array<float, 291> 升级经验倍数 = 展开升级经验倍数();

float get升级经验倍数(int 弟子等级) { return 升级经验倍数.at(std::clamp<int>(弟子等级, 0, 升级经验倍数.size() - 1)); }

std::string 通过vip等级获取称号(int vip等级) {
  return engine::colored(vip颜色(vip等级), vip对应称号.at(std::clamp<int>(vip等级, 1, vip对应称号.size()) - 1));
}

}  // namespace GameConfig
