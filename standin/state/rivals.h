// The other players: a fixed population of invented sects and alliances, the same in every ranking.
#pragma once

#include <array>
#include <vector>

#include "standin/battle/battle.h"

namespace standin {

struct Rival {
  Id id = 0;     // never a real player's
  int rank = 0;  // its place in `rivals()`, from 1
  std::string name{};
  int level = 0;
  int vip = 0;
  int zone = 0;               // 1 to 3; only cross-server boards tell the zones apart
  std::array<int, 8> face{};  // sex, face, eyes, eyebrows, hair, nose, mouth, beard
  int alliance = 0;           // 0: none
  int contribution = 0;       // to that alliance
};

struct RivalAlliance {
  int id = 0;  // from 1, its place in `rivalAlliances()`
  std::string name{};
  int level = 0;
  std::string motto{};
  std::vector<Rival> members{};  // the leader first; there is always room for more
};

// 120 sects from level 88 down to 5, and 12 alliances; both the strongest first.
const std::vector<Rival>& rivals();
const std::vector<RivalAlliance>& rivalAlliances();

// These refuse an unknown id or rank.
const Rival& rival(Id id);
const Rival& rivalAtRank(int rank);
const RivalAlliance& rivalAlliance(int id);

std::vector<Rival> rivalsNear(int level, int count);  // the closest in level, the strongest first
std::vector<Rival> rivalsWithoutAlliance();

// What it fights with, and the same disciples by lineup slot, 0 for an empty one.
Team teamOf(const Rival& rival);
std::array<int, 7> lineupOf(const Rival& rival);

// The disciple whose picture stands for the sect.
inline int portraitOf(const Rival& rival) { return lineupOf(rival).front(); }

}  // namespace standin
