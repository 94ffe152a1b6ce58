// The alliance tokens that a player owns. Who wears one is the lineup's to say.
#pragma once

#include "standin/server/player.h"

namespace standin {

struct Token {
  Id id = 0;
  int level = 1;
  int talismanKind = 0;  // 0 none, then HP, attack, defence, mana
  int talismanLevel = 1;
  std::array<int, 3> affixes{};
  std::array<int, 3> affixQualities{};
  int enchantment = 0;
};

std::vector<Token>& tokens(Player& player);

// The result is good until the next token is added.
Token& addToken(Player& player);

}  // namespace standin
