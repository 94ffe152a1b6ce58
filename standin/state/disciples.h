// The disciples that a player owns, at most one of each kind.
#pragma once

#include "standin/server/player.h"
#include "standin/state/stats.h"

namespace standin {

constexpr int highestDiscipleLevel = 290;

struct Meridians {
  int stage = 0;      // 大经脉
  int channel = 0;    // 小经脉
  int acupoints = 0;  // 穴位
  int cycles = 0;     // 周天
  Stats bonus;
};

// A cultivation that waits to be accepted or dropped.
struct Roll {
  bool waiting = false;
  int rising = 0, falling = 0;  // primary values
  int moved = 0;                // from the one to the other
  int gained = 0;               // out of the potential
};

struct Disciple {
  int kind = 0;
  int level = 1;
  int exp = 0;
  int potential = 0;
  Stats cultivated;  // what cultivation has added to the base values
  Roll roll;
  Rewards invested;  // what a reset gives back
  int breakthroughs = 0;
  Stats breakthroughBonus;
  int seniority = 0;  // 资历
  int studyLevel = 0;
  int studyExp = 0;
  Stats studyBonus;
  int talentLevel = 1;
  int talentExp = 0;
  int seclusion = 0;
  Meridians meridians;
  int lifeLevel = 0;  // 命力等级
  int rebirth = 0;    // 天池转生状态
  int awakening = 0;
  int fame = 0;  // the steps taken: stars × 10 + level
  std::map<int, int> fruitsEaten;
  Stats treeFruitBonus;
};

std::map<int, Disciple>& disciples(Player& player);  // by kind

bool owns(Player& player, int kind);
Disciple& disciple(Player& player, int kind);  // refuses a kind that the player lacks
Disciple& addDisciple(Player& player, int kind);

// Pays for a step of growth, so that a reset gives it back.
void invest(Player& player, Disciple& disciple, const Reward& cost);
void noteInvestment(Disciple& disciple, const Reward& refund);

// Attack, defence, health and power from growth, level and cultivation.
std::array<float, 4> baseValues(const Disciple& disciple);

// The pearls and the one-off bonuses of every step of fame taken.
Stats fameBonus(const Disciple& disciple);

// Each level brings potential too.
void addDiscipleExp(Disciple& disciple, int exp);
void setLevel(Disciple& disciple, int level);

}  // namespace standin
