/*
 * Builds the hundred outer and hundred chamber boards and gives each prize its text. 奇遇_龙脉初始化 must
 * run before a board is looked up, as both dictionaries are empty until then. Each set is filled
 * from a fixed seed, then gets its fixed cells, and at last single maps are changed.
 */
#include "activities/dragon_vein/vein_maps.h"

#include <random>

#include "engine/checked.h"

namespace 龙脉Config {
namespace {

using enum 龙脉物品;

void 放置(地图& 图, int 格子, 龙脉物品 物品) { 图.at(格子) = static_cast<int>(物品); }

// A hundred maps of prizes from that range. This generator gives the same numbers on every platform.
std::vector<地图> 铺满(龙脉物品 最小, 龙脉物品 最大) {
  // Both ends count: the outer boards draw from 3 to 13, 11 kinds, and the chambers from 12 to 17,
  // 6 kinds.
  const int 起点 = static_cast<int>(最小), 种数 = static_cast<int>(最大) - 起点 + 1;
  // The first prize's number is also the seed, so reordering the enum or moving the range changes
  // the random cells throughout the set.
  std::minstd_rand 随机(起点);
  std::vector<地图> 各图(100);
  for (auto& 图 : 各图) {
    for (int& 格子 : 图) 格子 = 起点 + static_cast<int>(随机() % 种数);
  }
  return 各图;
}

std::vector<地图> 外围地图() {
  auto 各图 = 铺满(银两1万5, 参悟经验16);
  for (auto& 图 : 各图) {
    放置(图, 0, 闯王令箭2);
    放置(图, 6, 闯王令箭);
    放置(图, 11, 下一个三倍奖励);
  }
  各图.at(0) = {0, 3, 6, 11, 12, 4, 1, 12, 5, 7, 4, 2, 7, 10, 8, 5, 7, 4, 6, 4};
  各图.at(6) = {0, 2, 12, 13, 13, 13, 1, 7, 13, 3, 7, 7, 7, 7, 10, 3, 4, 9, 11, 13};
  放置(各图.at(40), 2, 稀有精炼材料包);
  放置(各图.at(47), 1, 稀有精炼材料包);
  // Comes last so that the copies match finished maps: 14 repeats 13, and 20, 29, 60, 68 and 96
  // repeat their predecessors.
  for (const int 编号 : {13, 19, 28, 59, 67, 95}) 各图.at(编号 + 1) = 各图.at(编号);
  return 各图;
}

std::vector<地图> 密室地图() {
  auto 各图 = 铺满(高级精炼材料包, 金叶子75);
  for (auto& 图 : 各图) {
    放置(图, 0, 闯王秘令);
    放置(图, 6, 闯王秘令);
    放置(图, 11, 下一个三倍奖励);
  }
  // Nearly every second chamber has one poor cell.
  for (int i = 0; i < 44; ++i) 放置(各图.at(2 + 2 * i), 12 + i % 8, 普通精炼材料包);
  各图.at(0) = {18, 16, 12, 16, 14, 12, 18, 16, 12, 13, 13, 2, 15, 17, 7, 17, 13, 15, 13, 15};
  各图.at(21) = {18, 17, 14, 12, 12, 14, 18, 17, 13, 11, 13, 2, 17, 7, 13, 12, 12, 14, 13, 14};
  // Map 22 keeps the poor cell from the loop, number 14 (i = 10, 12 + 10 % 8), and gets this one
  // besides.
  放置(各图.at(22), 9, 金叶子45);
  放置(各图.at(28), 14, 金叶子35);
  return 各图;
}

}  // namespace

void 奇遇_龙脉初始化() {
  龙脉地图字典 = 外围地图();
  密室地图字典 = 密室地图();
}

格子文字 通过编号获取奖励和数量(int id) {
  // clang-format off
  static const std::vector<格子文字> 文字表{
      {"神王令箭", "╳2"},
      {"神王令箭", "╳1"},
      {"╳3", ""},
      {"玄石", "╳15000"},
      {"玄石", "╳30000"},
      {"玄石", "╳20000"},
      {"参悟经验", "╳8"},
      {"普通精炼材料包", "╳1"},
      {"行舟令", "╳1"},
      {"闭关卷轴", "╳1"},
      {"灵玉", "╳35"},
      {"灵玉", "╳45"},
      {"高级精炼材料包", "╳1"},
      {"参悟经验", "╳16"},
      {"玄石", "╳300000"},
      {"稀有精炼材料包", "╳1"},
      {"参悟经验", "╳32"},
      {"灵玉", "╳75"},
      {"神王秘令", "╳1"},
  };
  // clang-format on
  return id >= 0 && id < engine::count(文字表) ? 文字表.at(id) : 格子文字{};
}

}  // namespace 龙脉Config
