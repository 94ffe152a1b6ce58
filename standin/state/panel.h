// A disciple's final combat values, as the lineup shows them and as battles use them.
#pragma once

#include "standin/state/disciples.h"
#include "standin/state/gear.h"

namespace standin {

// The disciple alone. It needs no player, so it serves invented opponents too.
Stats ownStats(const Disciple& disciple);

Stats statsOf(const Equipment& piece);
Stats statsOf(const Art& art);
Stats statsOf(const Qi& one);

// What one yang slot gives every disciple of the lineup, and all seven together.
Stats yangBonus(Player& player, int slot);
Stats yangBonus(Player& player);

// Which of a disciple's seven bonds are active.
std::array<bool, 7> activeBonds(Player& player, int kind);

// What the completed sets of disciples (武林意志) give the lineup.
struct SetBonus {
  Stats stats;
  int momentum = 0;
};
SetBonus setBonus(Player& player);

// Everything together, for an occupied lineup slot. A feature that makes disciples stronger adds its line here.
Stats panelOf(Player& player, int slot);

int momentum(Player& player);  // 气势

}  // namespace standin
