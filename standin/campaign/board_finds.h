// What landings on the dungeon board leave for later: chests and special events, and the tally of the day.
#pragma once

#include "standin/server/player.h"

namespace standin::board {

constexpr int pill = 3, scroll = 16, charm = 28, teleportToken = 250;

enum class EventKind { beggar, shop, master, hoard };

void findChest(Player& player);
void meet(Player& player, EventKind kind);

// Grants the rewards and counts them among the day's gains. A chest joins the unopened ones.
Rewards gain(Player& player, Rewards rewards);

int& chests(Player& player);
int pendingEvents(Player& player);

// Of the open map.
struct Goals {
  int treasureMaps = 0, events = 0, duels = 0;
};
Goals& goals(Player& player);

}  // namespace standin::board
