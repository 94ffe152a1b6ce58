// The token workshop: reinforcing a token with contribution, and setting, strengthening and restoring its talisman.
#include "alliance/workshop/workshop_screens.h"
#include "standin/alliance/shop.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/tokens.h"

namespace standin {
namespace {

// Each handler finds a token by the id that comes first in the request, checks its state, takes
// the payment and changes the token in place. A talisman kind of 0 means that none is set, and
// strengthening and restoring both refuse it. Reinforcing raises the token's own level, which
// choosing a talisman checks, while strengthening raises the separate talisman level.
constexpr int sectStone = 214;
constexpr int restoreCost = 50;

// The reference points into the player's own list, so a handler's changes need no storing back.
Token& tokenOf(Player& player, Id id) {
  auto& owned = tokens(player);
  const auto found = std::ranges::find(owned, id, &Token::id);
  require(found != owned.end());
  return *found;
}

// The stones that the talisman's levels have cost, which a restore gives back.
int stonesSpent(int talismanLevel) {
  // The current level is left out because its price buys the next one: at level 4 the sum covers
  // levels 1, 2 and 3, and at level 1 it is 0.
  int spent = 0;
  for (int level = 1; level < talismanLevel; ++level) spent += 令符强化C::根据令符等级获取所需功勋(level);
  return spent;
}

Reply reinforce(Player& player, Request& in) {
  auto& token = tokenOf(player, in.i64());
  auto& contribution = allianceContribution(player);
  const int cost = 可加固页面::根据令牌加固等级获取所需贡献(token.level);
  require(contribution >= cost);
  contribution -= cost;
  ++token.level;
  return Reply::ok();
}

Reply chooseTalisman(Player& player, Request& in) {
  auto& token = tokenOf(player, in.i64());
  const int kind = in.u8();
  // A talisman that is already set cannot be swapped here; a restore has to bring the kind back to
  // 0 first.
  require(token.talismanKind == 0 && kind >= 1 && kind <= 4 && token.level >= 联盟令牌打造::令符开启等级);
  token.talismanKind = kind;
  return Reply::ok();
}

Reply strengthenTalisman(Player& player, Request& in) {
  auto& token = tokenOf(player, in.i64());
  require(token.talismanKind != 0);
  spend(player, item(sectStone, 令符强化C::根据令符等级获取所需功勋(token.talismanLevel)));
  ++token.talismanLevel;
  return Reply::ok();
}

Reply restoreTalisman(Player& player, Request& in) {
  auto& token = tokenOf(player, in.i64());
  require(token.talismanKind != 0);
  spendLeavesThenIngots(player, restoreCost);
  // The refund must be worked out before the level goes back to 1, or it would come to 0.
  grant(player, item(sectStone, stonesSpent(token.talismanLevel)));
  token.talismanKind = 0;
  token.talismanLevel = 1;
  return Reply::ok()
      .i32(held(player, Kind::ingots))
      .i32(held(player, Kind::leaves))
      .i32(held(player, Kind::item, sectStone));
}

}  // namespace

void addAllianceWorkshop(Routes& routes) {
  routes.on(255, 194, reinforce);
  routes.on(255, 234, chooseTalisman);
  routes.on(255, 235, strengthenTalisman);
  routes.on(255, 236, restoreTalisman);
  routes.given("token", [](Player& player, Arguments& words) {  // LEVEL TALISMAN-KIND TALISMAN-LEVEL: a new one
    auto& token = addToken(player);
    token.level = words.number();
    token.talismanKind = words.numberOr(0);
    token.talismanLevel = words.numberOr(1);
  });
}

}  // namespace standin
