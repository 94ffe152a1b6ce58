/*
 * Keeps a player's tokens in one list and appends new ones with default values and an id from
 * `newId`.
 */
#include "standin/state/tokens.h"

#include "standin/state/sect.h"

namespace standin {

SAVED_FIELDS(Token, id, level, talismanKind, talismanLevel, affixes, affixQualities, enchantment)

std::vector<Token>& tokens(Player& player) { return player.section<std::vector<Token>>("tokens"); }

Token& addToken(Player& player) { return tokens(player).emplace_back(Token{.id = newId(player)}); }

}  // namespace standin
