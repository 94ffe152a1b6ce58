// The three capture pools, with their pity counts.
#include <ranges>

#include "standin/activities/events.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

// Sells random beasts and weapons for tokens from three pools. draw takes the tokens and then
// calls drawOne once or ten times: rollQuality settles the quality from chance and the pity
// counts, rollKind picks a kind of that quality, and the prize is granted and written to the
// reply. The counts live in the player's saved captures section, which the draws change and
// readCaptures shows. The pool values index the pity counts and are added to the command number,
// so their order matters.
enum Pool { standing, limitedBeast, limitedWeapon };
// The values index beasts and weapons and go to the client as a byte, so both tables must list
// gold, purple and blue in this order.
enum Quality { gold, purple, blue };
enum class Prize { disciple, equipment, soul };

constexpr int blueHeart = 60, goldHeart = 30, feather = 247, scale = 248;
constexpr int tooFewTokens = 2;
constexpr int goldPercent = 2, purplePercent = 12;
constexpr int goldWithin = 90, firstGoldWithin = 50, purpleWithin = 10;
constexpr int discountedTens = 5;

using Kinds = std::vector<int>;

Kinds run(int first, int count) {
  const auto ids = std::views::iota(first, first + count);
  return {ids.begin(), ids.end()};
}

// By quality. The limited pool's golden beasts are not among these.
const std::array<Kinds, 3> beasts = {
    Kinds{1000, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015}, run(2000, 24),
    run(3000, 30)};
const std::array<Kinds, 3> weapons = {run(1003, 12), run(2000, 7), run(3000, 8)};

// Draws since the last of each.
struct Pity {
  int gold = 0;
  int purple = 0;
};
SAVED_FIELDS(Pity, gold, purple)

struct Captures {
  std::array<Pity, 3> pity;
  // Includes the draw in progress, so 1 means the very first draw.
  int standingDraws = 0;
  bool hadFirstGold = false;
  int discountsUsed = 0;
};
SAVED_FIELDS(Captures, pity, standingDraws, hadFirstGold, discountsUsed)

Captures& captures(Player& player) { return player.section<Captures>("captures"); }

// Fits the two limited pools only, as standing would fall through to the equipment; callers rule
// it out first.
int featured(Pool pool) {
  return pool == limitedBeast ? todaysEvents().captureDisciple : todaysEvents().shrineEquipment.front();
}

// A roll of 1 or 2 is gold, 3 to 14 purple and the rest blue, unless a pity count forces something
// better.
Quality rollQuality(Captures& own, Pool pool) {
  auto& pity = own.pity.at(pool);
  const int roll = dice::between(1, 100);
  ++pity.purple;
  // The count rises before the comparison, so after 49 draws without gold the 50th is certain in a
  // standing pool that has never given one; otherwise it is the 90th.
  if (++pity.gold >= (pool == standing && !own.hadFirstGold ? firstGoldWithin : goldWithin) || roll <= goldPercent) {
    // Gold clears the purple count as well, whereas purple leaves the gold count running.
    pity = {};
    own.hadFirstGold |= pool == standing;
    return gold;
  }
  const bool firstEver = pool == standing && own.standingDraws == 1;
  if (!firstEver && pity.purple < purpleWithin && roll > goldPercent + purplePercent) return blue;
  pity.purple = 0;
  return purple;
}

int rollKind(Player& player, Pool pool, Quality quality) {
  if (pool != standing && quality == gold && dice::chance(50)) return featured(pool);
  // A copy, so the erasing below leaves the shared tables whole.
  auto kinds = (pool == limitedWeapon ? weapons : beasts).at(quality);
  // The tutorial goes on to line up the first catch, so that has to be a new beast.
  const auto owned = [&](int kind) { return owns(player, kind); };
  // When every kind of the quality is owned already, the list stays full, because an empty one
  // would leave nothing to pick.
  if (pool == standing && captures(player).standingDraws == 1 && !std::ranges::all_of(kinds, owned)) {
    std::erase_if(kinds, owned);
  }
  return dice::oneOf(kinds);
}

void drawOne(Player& player, Pool pool, Reply& results) {
  // Must precede the two rolls, which recognise the first draw by a count of 1.
  if (pool == standing) ++captures(player).standingDraws;
  const auto quality = rollQuality(captures(player), pool);
  const int kind = rollKind(player, pool, quality);
  // Judged before the grant, after which a new disciple would count as owned and be shown as a
  // soul. A second copy within the same ten does show as one.
  const auto prize = pool == limitedWeapon ? Prize::equipment : owns(player, kind) ? Prize::soul : Prize::disciple;
  results.u8(quality).u8(static_cast<int>(prize)).i16(kind);

  if (prize == Prize::equipment) return grant(player, {Kind::equipment, kind, 1});
  grant(player, {Kind::disciple, kind, 1});
  grant(player, quality == blue ? item(feather, 15) : item(scale, quality == gold ? 10 : 2));
}

Reply draw(Player& player, Pool pool, bool ten) {
  auto& own = captures(player);
  const int draws = ten ? 10 : 1;
  const bool discounted = ten && pool == standing && own.discountsUsed < discountedTens;
  // A ten costs 8 tokens instead of 10 for the first five tens of the standing pool; a single
  // costs 1.
  const auto cost = item(pool == standing ? blueHeart : goldHeart, discounted ? 8 : draws);
  require(held(player, Kind::item, cost.id) >= cost.count, tooFewTokens);
  spend(player, cost);
  own.discountsUsed += discounted;

  // Results are gathered apart because the reply opens with holdings and pity counts as they stand
  // after the draws.
  Reply results;
  for (int i = 0; i < draws; ++i) drawOne(player, pool, results);

  auto out = Reply::ok().i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
  out.i32(held(player, Kind::item, cost.id)).u8(own.pity.at(pool).gold).u8(own.pity.at(pool).purple);
  out.u8(draws).bytes(results.data());
  if (pool == standing) out.u8(own.hadFirstGold).u8(own.discountsUsed);
  if (pool != limitedWeapon) out.i32(held(player, Kind::item, scale)).i32(held(player, Kind::item, feather));
  return out;
}

Reply readCaptures(Player& player, Request&) {
  const auto& own = captures(player);
  auto out = Reply::ok().i16(featured(limitedBeast)).i16s(beasts.at(purple) | std::views::take(2));
  out.i16(featured(limitedWeapon)).i16s(weapons.at(purple) | std::views::take(2));
  out.i16(std::min(own.standingDraws, 300)).u8(own.hadFirstGold).u8(own.discountsUsed);
  for (const auto& pity : own.pity) out.u8(pity.gold).u8(pity.purple);
  return out;
}

Reply readPools(Player&, Request&) {
  auto out = Reply::ok();
  for (const auto& kinds : beasts) out.u8(kinds.size()).i16s(kinds);
  return out;
}

}  // namespace

void addCapture(Routes& routes) {
  routes.on(103, 12, readCaptures);
  routes.on(103, 62, readPools);
  for (const auto pool : {standing, limitedBeast, limitedWeapon}) {
    // Gives commands 9, 10 and 11 to the pools in the order of the enum.
    routes.on(103, 9 + pool, [pool](Player& player, Request& in) { return draw(player, pool, in.u8() == 1); });
  }
  routes.veteran([](Player& player) {
    captures(player) = {
        .pity = {{{37, 4}, {62, 7}, {12, 2}}}, .standingDraws = 87, .hadFirstGold = true, .discountsUsed = 3};
  });
  routes.given("pity", [](Player& player, Arguments& words) {  // POOL GOLD PURPLE
    auto& pity = captures(player).pity.at(words.number());
    // Braces evaluate from left to right, so the gold count is read before the purple one.
    pity = {words.number(), words.number()};
  });
  routes.given("discounted-tens",
               [](Player& player, Arguments& words) { captures(player).discountsUsed = words.number(); });
}

}  // namespace standin
