// The list of alliance tokens, and wearing them.
#include "standin/state/tokens.h"

#include "standin/server/routes.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

// Lists the player's tokens page by page, and puts them on or takes them off the slots of the
// line-up. A slot stores just the token's id, so list asks the line-up who wears each one.
Reply list(Player& player, Request& in) {
  return page(tokens(player), in.i32(), [&](Reply& out, const Token& token) {
    out.i64(token.id).u8(wearerOf(lineup(player), token.id)).i16(token.level);
    out.u8(token.talismanKind).i16(token.talismanLevel);
    for (std::size_t i = 0; i < token.affixes.size(); ++i) out.u8(token.affixes.at(i)).u8(token.affixQualities.at(i));
    out.i16(token.enchantment);
  });
}

Reply wear(Player& player, Request& in) {
  auto& slots = lineup(player).slots;
  const int place = in.index(lineupSlots);
  const Id id = in.i64();
  // The id must belong to a token the player owns.
  require(std::ranges::count(tokens(player), id, &Token::id) == 1);
  // Clears the token from its former slot first, so that no two slots share it. Whatever the
  // target slot held is simply overwritten.
  for (auto& slot : slots) {
    if (slot.token == id) slot.token = 0;
  }
  slots.at(place).token = id;
  return Reply::ok();
}

Reply takeOff(Player& player, Request& in) {
  lineup(player).slots.at(in.index(lineupSlots)).token = 0;
  return Reply::ok();
}

void seedVeteran(Player& player) {
  auto& best = addToken(player);
  // Puts the id back in, since the assignment replaces the whole token.
  best = {best.id, 12, 2, 8, {1, 3, 0}, {1, 3, 0}, 2};
  addToken(player).level = 5;
  addToken(player);
}

}  // namespace

void addAllianceTokens(Routes& routes) {
  routes.on(255, 193, list);
  routes.on(255, 237, wear);
  routes.on(255, 238, takeOff);
  routes.veteran(seedVeteran);
}

}  // namespace standin
