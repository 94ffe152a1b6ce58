/*
 * Grows a player's disciples and works out the strength that comes from level, cultivation and
 * fame. The map is keyed by kind and addDisciple writes that kind into the entry too, so the two
 * must stay equal. Growth is paid for through invest, which also feeds the list that a reset gives
 * back. Base values and fame bonuses are not stored but computed from the other fields on each
 * call.
 */
#include "standin/state/disciples.h"

#include "disciples/fame/fame_table.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"

namespace standin {

SAVED_FIELDS(Meridians, stage, channel, acupoints, cycles, bonus)
SAVED_FIELDS(Roll, waiting, rising, falling, moved, gained)
SAVED_FIELDS(Disciple, kind, level, exp, potential, cultivated, roll, invested, breakthroughs, breakthroughBonus,
             seniority, studyLevel, studyExp, studyBonus, talentLevel, talentExp, seclusion, meridians, lifeLevel,
             rebirth, awakening, fame, fruitsEaten, treeFruitBonus)

constexpr int potentialForALevel = 20;

std::map<int, Disciple>& disciples(Player& player) { return player.section<std::map<int, Disciple>>("disciples"); }

bool owns(Player& player, int kind) { return disciples(player).contains(kind); }

Disciple& disciple(Player& player, int kind) {
  require(owns(player, kind));
  return disciples(player).at(kind);
}

Disciple& addDisciple(Player& player, int kind) {
  if (!isDiscipleKind(kind)) throw std::invalid_argument("no such disciple: " + std::to_string(kind));
  // The index finds an owned disciple as readily as it makes a new one, so a second call keeps all
  // progress.
  auto& added = disciples(player)[kind];
  added.kind = kind;
  return added;
}

void invest(Player& player, Disciple& disciple, const Reward& cost) {
  // Paying comes first, so that a refused cost never ends up among the refunds.
  spend(player, cost);
  noteInvestment(disciple, cost);
}

void noteInvestment(Disciple& disciple, const Reward& refund) {
  if (refund.count == 0) return;
  disciple.invested.push_back(refund);
  disciple.invested = merged(disciple.invested);
}

std::array<float, 4> baseValues(const Disciple& disciple) {
  const auto growth = growthOf(disciple.kind);
  auto values = growth.initial;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Level 1 has the initial value alone: 100 with 10 per level makes 200 at level 11, before
    // cultivation.
    values.at(i) += growth.perLevel.at(i) * (disciple.level - 1) + disciple.cultivated.primaries().at(i);
  }
  return values;
}

Stats fameBonus(const Disciple& disciple) {
  Stats bonus;
  const auto add = [&](const std::array<int, 4>& values) {
    for (int type = 0; const int value : values) bonus.primary(type++) += value;
  };
  // Fame counts steps, so 12 takes rows 0 to 11.
  for (int taken = 0; taken < disciple.fame; ++taken) {
    const auto& step = 声望数据::所需灵珠配置表.at(taken);
    for (const int pearl : step.所需灵珠) add(声望数据::灵珠属性配置表.at(pearl));
    add({step.增加攻, step.增加防, step.增加血, step.增加内});
  }
  return bonus;
}

void addDiscipleExp(Disciple& disciple, int exp) {
  const auto needed = [&] { return expToPass(disciple.kind, disciple.level); };
  disciple.exp += exp;
  // The threshold moves with the level, so it is asked for again on each pass.
  while (disciple.level < highestDiscipleLevel && disciple.exp >= needed()) {
    disciple.exp -= needed();
    ++disciple.level;
    disciple.potential += potentialForALevel;
  }
  // Matters only at the highest level, where the surplus is cut to one full bar.
  disciple.exp = std::min(disciple.exp, needed());
}

void setLevel(Disciple& disciple, int level) {
  require(level >= 1 && level <= highestDiscipleLevel);
  // Going down takes potential back, but not below 0: from level 10 to 8 costs 40, and 30 left
  // becomes 0.
  disciple.potential = std::max(0, disciple.potential + (level - disciple.level) * potentialForALevel);
  disciple.level = level;
  disciple.exp = 0;
}

}  // namespace standin
