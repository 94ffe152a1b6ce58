/*
 * Keeps the sect, its pools and its counters as named sections of the player's data and hands out
 * references into them, so callers change the state in place. Time is settled on access: a pool
 * recovers, and the day's counters reset, when they are next asked for.
 */
#include "standin/state/sect.h"

#include "standin/state/holdings.h"

namespace standin {

SAVED_FIELDS(Sect, name, level, exp, vip, tutorialStep, chaptersCleared, bestTowerFloor)
SAVED_FIELDS(Pool, points, lastRecovery)

namespace {

constexpr calendar::Time recoveryInterval = 1800;
constexpr int ingotsForALevel = 50;

using Counters = std::map<std::string, int>;

struct DailyCounters {
  int day = 0;
  Counters counters;
};
SAVED_FIELDS(DailyCounters, day, counters)

int expToPass(int level) { return level * (8 * level + 5) + 12; }

void recover(Pool& pool) {
  const auto now = calendar::now();
  if (pool.points < Pool::full && pool.lastRecovery <= now) {
    // With 10 points and 4000 elapsed, 2 points are gained and the mark moves by 3600, leaving 400
    // towards the next point.
    const auto gained =
        std::min<calendar::Time>((now - pool.lastRecovery) / recoveryInterval, Pool::full - pool.points);
    pool.points += static_cast<int>(gained);
    pool.lastRecovery += gained * recoveryInterval;
  }
  // A full pool saves up no time, and a clock that was set back starts the interval afresh.
  if (pool.points >= Pool::full || pool.lastRecovery > now) pool.lastRecovery = now;
}

}  // namespace

Sect& sect(Player& player) { return player.section<Sect>("sect"); }

void addSectExp(Player& player, int exp) {
  auto& own = sect(player);
  own.exp += exp;
  while (own.level < highestSectLevel && own.exp >= expToPass(own.level)) {
    // The cost is that of the level being left: 80 exp at level 1 pays 25, then 54, and ends at
    // level 3 with 1.
    own.exp -= expToPass(own.level++);
    grant(player, ingots(ingotsForALevel));
  }
  // Has an effect only at the highest level, where exp stops at the threshold.
  own.exp = std::min(own.exp, expToPass(own.level));
}

Pool& pool(Player& player, PoolKind kind) {
  auto& chosen = player.section<std::array<Pool, 3>>("pools").at(static_cast<std::size_t>(kind));
  recover(chosen);
  return chosen;
}

void spend(Player& player, PoolKind kind, int points) {
  auto& chosen = pool(player, kind);
  // A negative amount would add points.
  require(points >= 0 && chosen.points >= points);
  chosen.points -= points;
}

int& today(Player& player, const std::string& name) {
  auto& daily = player.section<DailyCounters>("daily counters");
  // Replacing the map ends any reference taken on an earlier day.
  if (daily.day != calendar::day()) daily = {calendar::day(), {}};
  return daily.counters[name];
}

int& ever(Player& player, const std::string& name) { return player.section<Counters>("counters")[name]; }

Id newId(Player& player) { return ++ever(player, "ids"); }

}  // namespace standin
