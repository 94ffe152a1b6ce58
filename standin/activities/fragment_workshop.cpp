// The qi-fragment workshop and the 玲珑王's game. Amounts and prices are the client's own table.
#include <array>

#include "data/qi_table.h"
#include "lists/events/fragment_workshop_source.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int offerCount = 6;
// The advert raises the day's limit to ten in all; it does not add ten.
constexpr int freeRefreshes = 5, freeRefreshesAfterAdvert = 10;
constexpr int fullAnger = 10, highestLever = 2, leverPrice = 1000;
// Before the lever multiplies them.
constexpr int soulsForAWin = 10, soulsForADraw = 5;

// gives and takes are fragment ids; the amounts and the price follow from type, by way of terms.
struct Offer {
  int gives = 0, takes = 0, type = 1;
  bool taken = false;
};
SAVED_FIELDS(Offer, gives, takes, type, taken)

struct Workshop {
  std::array<Offer, offerCount> offers{};
  // Stays false until the first offers are dealt, which happens when the workshop is first read or
  // refreshed.
  bool dealt = false;
  int freeUsed = 0, paidRefreshes = 0;
  bool advertWatched = false;
  int anger = 0, lever = 0;
  bool gameOpen = false;
};
SAVED_FIELDS(Workshop, offers, dealt, freeUsed, paidRefreshes, advertWatched, anger, lever, gameOpen)

Workshop& workshop(Player& player) { return player.section<Workshop>("fragment-workshop"); }

// Fills in just the type, from which the row's own methods work out amounts and price for
// exchange.
碎片坊数据::运行data_ terms(const Offer& offer) {
  碎片坊数据::运行data_ row;
  row.兑换类型 = offer.type;
  return row;
}

int anyQi() { return dice::oneOf(真气数据::真气元数据配置).first; }

// What is asked for is mostly a fragment that the player holds, so that an offer can be taken.
void deal(Player& player) {
  const auto held = allHeld(player, Kind::qiFragment);
  for (auto& offer : workshop(player).offers) {
    offer.gives = anyQi();
    // The || is decided before the ?:, so holding nothing or a hit of chance(20) draws from all
    // fragments. Testing for empty first also keeps oneOf from an empty list.
    offer.takes = held.empty() || dice::chance(20) ? anyQi() : dice::oneOf(held).id;
    offer.type = dice::between(1, 6);
    offer.taken = false;
  }
  workshop(player).dealt = true;
}

Reply totals(Player& player) { return Reply::ok().i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves)); }

Reply readWorkshop(Player& player, Request&) {
  auto& state = workshop(player);
  if (!state.dealt) deal(player);
  auto out = Reply::ok()
                 .u8(state.freeUsed)
                 .u8(state.advertWatched ? 1 : 0)
                 .i32(state.paidRefreshes)
                 .u8(state.anger)
                 .u8(state.gameOpen ? 1 : 0)
                 .u8(state.lever);
  for (const auto& offer : state.offers) out.i16(offer.gives).i16(offer.takes).u8(offer.type).u8(offer.taken ? 1 : 0);
  return out;
}

Reply refresh(Player& player, Request&) {
  auto& state = workshop(player);
  // Free refreshes go first. An advert watched after the fifth opens five more, even if some were
  // paid for in between.
  if (state.freeUsed < (state.advertWatched ? freeRefreshesAfterAdvert : freeRefreshes)) {
    ++state.freeUsed;
  } else {
    // The price rises by 100 after every second paid refresh: 100, 100, 200, 200 and so on,
    // reaching the cap of 1200 at the 23rd.
    spendLeavesThenIngots(player, std::min(100 + 100 * (state.paidRefreshes / 2), 1200));
    ++state.paidRefreshes;
  }
  deal(player);
  return totals(player);
}

Reply exchange(Player& player, Request& in) {
  auto& state = workshop(player);
  auto& offer = state.offers.at(in.index(offerCount));
  require(!offer.taken);
  const auto row = terms(offer);
  // Payment comes before the grant because gives and takes can be the same fragment: those
  // received must not count towards the price.
  spend(player, {Kind::qiFragment, offer.takes, row.需求数量()});
  spendLeavesThenIngots(player, row.需求元宝());
  grant(player, {Kind::qiFragment, offer.gives, row.兑换数量()});
  offer.taken = true;
  // Each exchange adds 2 to 4, so from 0 it takes three to five to fill. The cap drops the excess:
  // 9 and 4 more give 10.
  state.anger = std::min(fullAnger, state.anger + dice::between(2, 4));
  if (state.anger >= fullAnger) state.gameOpen = true;
  return totals(player).u8(state.anger).u8(state.gameOpen ? 1 : 0);
}

Reply raiseLever(Player& player, Request&) {
  auto& state = workshop(player);
  // The lever goes from 0 to 2, and only while the game is open; guess sets it back to 0.
  require(state.gameOpen && state.lever < highestLever);
  spendLeavesThenIngots(player, leverPrice);
  ++state.lever;
  return totals(player).u8(state.lever);
}

// Hammer beats scissors, scissors beat cloth, cloth beats hammer.
Reply guess(Player& player, Request& in) {
  auto& state = workshop(player);
  const int mine = in.index(3);
  require(state.gameOpen && state.anger >= fullAnger);
  const int his = dice::between(0, 2);
  // 1 is a win, 2 a loss, 3 a draw. Each hand beats the next number round: 2 against 0 wins, since
  // (2 + 1) % 3 is 0.
  const int result = mine == his ? 3 : (mine + 1) % 3 == his ? 1 : 2;
  // With the lever at 2, a win counts 30 souls and a draw 15; a loss stays at 0.
  const int multiplier = state.lever + 1;
  const int souls = result == 1 ? soulsForAWin * multiplier : result == 3 ? soulsForADraw * multiplier : 0;
  // Drawn and sent whatever the result, but granted only on a loss.
  const int fragment = anyQi();
  // The 玲珑王 is no beast that a sect can hold, so his souls are only counted.
  ever(player, "king-souls") += souls;
  if (result == 2) grant(player, {Kind::qiFragment, fragment, 1});
  // Takes off one full measure instead of clearing it: 10 leaves 0 and closes the game, while 20,
  // set by the workshop-anger command, leaves it open for another round.
  state.anger -= fullAnger;
  state.gameOpen = state.anger >= fullAnger;
  state.lever = 0;
  return Reply::ok().u8(his).u8(result).u8(souls).u8(state.anger).u8(state.gameOpen ? 1 : 0).u8(fragment);
}

}  // namespace

void addFragmentWorkshop(Routes& routes) {
  routes.on(255, 231, readWorkshop);
  routes.on(255, 232, refresh);
  routes.on(255, 233, exchange);
  routes.on(255, 228, raiseLever);
  routes.on(255, 227, guess);
  routes.advert(15, [](Player& player, const Advert&) {
    workshop(player).advertWatched = true;
    return Reply::ok().u8(sect(player).vip).u8(grantAdPoints(player));
  });
  // Only the refreshes and the advert start afresh; offers, anger, lever and an open game carry
  // over.
  routes.newDay([](Player& player) {
    auto& state = workshop(player);
    state.freeUsed = state.paidRefreshes = 0;
    state.advertWatched = false;
  });
  // FREE PAID: the refreshes used today.
  routes.given("workshop-refreshes", [](Player& player, Arguments& words) {
    workshop(player).freeUsed = words.number();
    workshop(player).paidRefreshes = words.number();
  });
  // ANGER [LEVER]: the 玲珑王's, whose game is open from ten on.
  routes.given("workshop-anger", [](Player& player, Arguments& words) {
    auto& state = workshop(player);
    state.anger = words.number();
    state.lever = words.numberOr(0);
    state.gameOpen = state.anger >= fullAnger;
  });
  // INDEX GIVES TAKES TYPE: one offer, not yet taken.
  routes.given("workshop-offer", [](Player& player, Arguments& words) {
    // Dealt first, or the next readWorkshop would deal and overwrite this offer.
    if (!workshop(player).dealt) deal(player);
    auto& offer = workshop(player).offers.at(words.number());
    offer.gives = words.number();
    offer.takes = words.number();
    offer.type = words.number();
    offer.taken = false;
  });
}

}  // namespace standin
