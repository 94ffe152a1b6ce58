// The player's sect: its name and level, its three pools, how far it has come, and simple counters.
#pragma once

#include "standin/server/calendar.h"
#include "standin/server/player.h"

namespace standin {

constexpr int highestSectLevel = 299;

struct Sect {
  std::string name;  // empty until the opening story ends
  int level = 1;
  int exp = 0;
  int vip = 1;
  int tutorialStep = 0;
  int chaptersCleared = 0;  // of the main campaign
  int bestTowerFloor = 0;
};

Sect& sect(Player& player);

// Each level gained pays 50 ingots, which the client books by itself.
void addSectExp(Player& player, int exp);

enum class PoolKind { stamina, vigour, energy };  // 体力, 元气, 精力

struct Pool {
  static constexpr int full = 30;  // recovery stops here; gifts may go beyond

  int points = full;
  calendar::Time lastRecovery = 0;
};

// The pool, with what it has recovered by now.
Pool& pool(Player& player, PoolKind kind);
void spend(Player& player, PoolKind kind, int points);

// Named counters, for a feature whose whole state is a number. `today` is back at 0 each day.
int& today(Player& player, const std::string& name);
int& ever(Player& player, const std::string& name);

// Positive and never repeated for this player: for equipment, arts, letters and the like.
Id newId(Player& player);

}  // namespace standin
