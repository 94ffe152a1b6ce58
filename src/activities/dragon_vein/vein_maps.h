// The boards of the dragon-vein hunt. The server sends only a map's number, so its maps must equal these.
#pragma once

#include <array>
#include <string>
#include <vector>

// clang-format off
enum class 龙脉物品 {
  闯王令箭2, 闯王令箭, 下一个三倍奖励, 银两1万5, 银两3万, 银两2万, 参悟经验8,
  普通精炼材料包, 行舟令, 闭关卷轴, 金叶子35, 金叶子45, 高级精炼材料包, 参悟经验16,
  银两30万, 稀有精炼材料包, 参悟经验32, 金叶子75, 闯王秘令,
};
// clang-format on

namespace 龙脉Config {

// Each cell holds the number of a 龙脉物品.
using 地图 = std::array<int, 20>;

// By map number, 0 to 99.
inline std::vector<地图> 龙脉地图字典, 密室地图字典;

void 奇遇_龙脉初始化();

struct 格子文字 {
  std::string 名字, 数量;
};

// Both texts are empty for an unknown number.
格子文字 通过编号获取奖励和数量(int id);

}  // namespace 龙脉Config
