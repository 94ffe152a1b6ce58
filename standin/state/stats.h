// The ten combat values.
#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

namespace standin {

struct Stats {
  int attack = 0, defence = 0, health = 0, power = 0;  // 攻, 防, 血, 内
  int crit = 0, critResist = 0, hit = 0, dodge = 0;    // 暴击, 防暴, 命中, 闪避
  int block = 0, guardBreak = 0;                       // 格挡, 破招

  // By the numbers of the client's tables: 攻 防 血 内, and 暴击 防暴 命中 闪避 破招 格挡.
  int& primary(int type);
  int& secondary(int type);

  // In the order of the members, which is that of the disciple list and of the lineup's panel.
  std::array<int, 4> primaries() const { return {attack, defence, health, power}; }
  std::array<int, 10> all() const;
  int& at(int index);

  Stats& operator+=(const Stats& other);
  bool operator==(const Stats&) const = default;
};

void to_json(nlohmann::json& json, const Stats& stats);
void from_json(const nlohmann::json& json, Stats& stats);

}  // namespace standin
