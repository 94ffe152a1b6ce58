// The reward record: some amount of one thing that a player can win, hold or pay with.
#pragma once

#include <cstdint>
#include <vector>

namespace standin {

// The numbers are those on the wire.
enum class Kind {
  item = 0,
  equipment = 1,
  art = 2,
  silver = 3,         // 银两, shown as 碧玉
  ingots = 4,         // 元宝, shown as 紫灵石
  leaves = 5,         // 金叶子, shown as 蓝灵石
  souls = 6,          // 弟子魂魄
  comprehension = 7,  // 参悟经验
  skillPower = 8,     // 功力
  artFragment = 9,    // id: art × 10 + piece
  firstGradeQi = 10,
  secondGradeQi = 11,
  arenaPoints = 12,
  fruit = 13,  // 丹药
  equipmentFragment = 14,
  qi = 15,
  manual = 16,  // id: art × 10 + quality; count: the bonus kind
  manualTokens = 17,
  adPoints = 18,  // 岚誉点
  awakeningToken = 19,
  skyPoints = 20,  // 天外天积分
  disciple = 21,
  allianceToken = 22,
  expScrolls = 23,
  qiFragment = 24,
  qiSea = 25,
  princessPoints = 26,
  carnivalGoldTokens = 27,
  carnivalTokens = 28,
  carnivalCharacter = 29,
  demonTowerPoints = 30,
  valleyPoints = 31,
  teaching = 32,
  stamina = 33,
  treeFruit = 34,
  boardChest = 35,
};

struct Reward {
  Kind kind = Kind::item;
  int id = 0;
  std::int64_t count = 0;

  bool operator==(const Reward&) const = default;
};

using Rewards = std::vector<Reward>;

constexpr Reward item(int id, std::int64_t count = 1) { return {Kind::item, id, count}; }
constexpr Reward silver(std::int64_t count) { return {Kind::silver, 0, count}; }
constexpr Reward ingots(std::int64_t count) { return {Kind::ingots, 0, count}; }
constexpr Reward leaves(std::int64_t count) { return {Kind::leaves, 0, count}; }

// The client's tables list rewards in a record of their own.
Reward fromTable(const auto& row) { return {static_cast<Kind>(row.奖励类型), row.奖励id, row.奖励num}; }

Rewards allFromTable(const auto& rows) {
  Rewards rewards;
  for (const auto& row : rows) rewards.push_back(fromTable(row));
  return rewards;
}

}  // namespace standin
