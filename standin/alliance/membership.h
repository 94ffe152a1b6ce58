// The alliance that a player belongs to. Each player has a copy of their own, peopled with rivals.
#pragma once

#include "standin/server/player.h"

namespace standin {

struct Alliance {
  int id = 0;  // 0: the player has none
  std::string name{};
  std::string notice{};
  int level = 1;
  int exp = 0;
  Id leader = 0;
  bool leaderAway = false;   // and so open to impeachment
  std::vector<Id> others{};  // every member but the player
  std::vector<Id> applicants{};
};

Alliance& allianceOf(Player& player);
bool leadsAlliance(Player& player);

}  // namespace standin
