// Letters: how any feature sends a player news or a reward to claim later.
#pragma once

#include "standin/server/player.h"

namespace standin {

// The client words a letter by its type, from the numbers and texts.
enum class LetterType {
  towerRank = 0,    // numbers: unused, rank, month, day
  maintenance = 1,  // numbers: month, day
  robbery = 2,      // texts: the robber; numbers: won, took a fragment, art, piece
  tournamentAlliance = 4,
  tournamentPersonal = 5,
  tournamentPrediction = 6,
  arenaChallenge = 7,    // texts: the challenger; numbers: won, points
  freeText = 8,          // texts: the text
  crossServerRank = 19,  // numbers: rank
  arenaRank = 20,        // numbers: rank
};

struct Letter {
  LetterType type = LetterType::freeText;
  Rewards rewards{};
  std::vector<int> numbers{};
  std::vector<std::string> texts{};
  Id id = 0;  // given on sending
};

void sendLetter(Player& player, Letter letter);

}  // namespace standin
