// The one battle generator. Every feature that fights does so in the same three steps:
//
//   const auto battle = fight(ownTeam(player), monsters({3001, 3002}, level));
//   const auto spoils = battle.won ? Spoils{.sectExp = 12, .silver = 500, .discipleExp = 40} : Spoils{};
//   return battleReply(player, battle, spoils).u8(itsOwnTail);
#pragma once

#include "standin/server/player.h"
#include "standin/server/wire.h"
#include "standin/state/stats.h"

namespace standin {

struct Fighter {
  int kind = 0;
  Stats stats{};
  int talentLevel = 1;
  int revivals = 0;
  bool shielded = false;  // the first blow that lands does half its damage
};

// Anything but `open` weakens one side until the battle ends that way, with grade 0.
enum class Fate { open, wins, loses };

struct Team {
  std::vector<Fighter> fighters{};  // one to six
  int momentum = 0;                 // the higher side strikes first
  Fate fate = Fate::open;           // read on the player's side
  bool villain = false;             // read on the other side: the fight opens with words and the two great skills
};

// Refuses an empty lineup. Its fate is open unless `given battles won` or `lost` said otherwise.
Team ownTeam(Player& player);

// Bare disciples of that level, their four main values scaled by `percent`.
Fighter monster(int kind, int level, int percent = 100);
Team monsters(const std::vector<int>& kinds, int level, int percent = 100);

// An invented player's lineup, as strong as ordinary gear makes it. The same seed gives the same disciples.
Team rivalTeam(int seed, int level);

struct Battle {
  bool won = false;
  int grade = 0;  // 0 a rout, 1 hard fought, 2 decided by the survivors' health and power
  std::int64_t damageDealt = 0;
  Bytes report{};  // the whole report block

  int stars() const { return won ? 3 - grade : 0; }
};

Battle fight(const Team& own, const Team& foes);

struct Spoils {
  int sectExp = 0;
  int silver = 0;
  int discipleExp = 0;  // for each disciple in an experience slot
  Rewards rewards{};
};

// Grants experience to each receiver (0 is an empty slot), and writes its new experience and level.
void payDisciples(Player& player, Reply& out, const std::vector<int>& receivers, int exp);

// Both grant the spoils. The first is the status and the settlement block; the second adds the report.
Reply settlementReply(Player& player, const Battle& battle, const Spoils& spoils);
Reply battleReply(Player& player, const Battle& battle, const Spoils& spoils);

}  // namespace standin
