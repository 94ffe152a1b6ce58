// The spirit-qi pavilion: six offers, each bought once, until a refresh brings six more.
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

constexpr int fragments = 198, refreshToken = 199, refreshPrice = 20;
// Pearl ids run grade by grade, four to a grade: grade 0 is 165 to 168 and grade 4 is 181 to 184.
// The prices in newOffers work the grade back out of the id, so they depend on this layout.
constexpr int firstPearl = 165, elements = 4;
constexpr calendar::Time freeRefreshEvery = 6 * 3600;

enum Currency { stones = 0, pearlFragments = 1 };

struct Offer {
  int item = 0;
  int count = 0;
  int currency = stones;
  int price = 0;
  bool bought = false;
};
SAVED_FIELDS(Offer, item, count, currency, price, bought)

struct Pavilion {
  std::vector<Offer> offers;
  calendar::Time nextFree = 0;
};
SAVED_FIELDS(Pavilion, offers, nextFree)

Pavilion& pavilion(Player& player) { return player.section<Pavilion>("qi pavilion"); }

// Draws the grade and the element separately, both bounds included, so each element of a grade is
// equally likely.
int pearl(int lowestGrade, int highestGrade) {
  const int grade = dice::between(lowestGrade, highestGrade);
  return firstPearl + grade * elements + dice::between(0, elements - 1);
}

// Four small lots for fragments, one finer pearl for stones, and a heap of fragments for stones.
std::vector<Offer> newOffers() {
  std::vector<Offer> offers;
  for (int i = 0; i < 4; ++i) {
    const int item = pearl(0, 2);
    const int count = dice::between(1, 3);
    // Ten fragments a piece for grade 0, and ten more for each grade above it. Three of item 170
    // are grade (170 - 165) / 4 = 1, so they cost 3 * 2 * 10 = 60.
    offers.push_back({item, count, pearlFragments, count * ((item - firstPearl) / elements + 1) * 10});
  }
  const int finer = pearl(2, 4);
  // Grade 2 costs 80 stones and grade 4 costs 160.
  offers.push_back({finer, 1, stones, (finer - firstPearl) / elements * 40});
  offers.push_back({fragments, 30, stones, 30});
  return offers;
}

Pavilion& stocked(Player& player) {
  auto& state = pavilion(player);
  // Only a player without offers is stocked here. Once nextFree has passed the old offers still
  // stand, until the player asks for a refresh.
  if (state.offers.empty()) {
    state.offers = newOffers();
    state.nextFree = calendar::now() + freeRefreshEvery;
  }
  return state;
}

Reply readOffers(Player& player, Request&) {
  const auto& state = stocked(player);
  auto out = Reply::ok().i64(state.nextFree);
  for (const auto& offer : state.offers)
    out.i16(offer.item).i16(offer.count).u8(offer.currency).i16(offer.price).u8(offer.bought);
  return out;
}

Reply buy(Player& player, Request& in) {
  // Six is the number of offers that newOffers makes; the two must change together.
  auto& offer = stocked(player).offers.at(in.index(6));
  require(!offer.bought);
  if (offer.currency == stones) spendLeavesThenIngots(player, offer.price);
  else spend(player, item(fragments, offer.price));
  // Marked through the reference into the player's saved section, and only after the payment, so a
  // payment that throws leaves the offer open.
  offer.bought = true;
  const auto got = item(offer.item, offer.count);
  grant(player, got);
  return Reply::ok()
      .reward(got)
      .i32(held(player, Kind::ingots))
      .i32(held(player, Kind::leaves))
      .i32(held(player, Kind::item, fragments));
}

// The free turn first, then a token, then stones.
Reply refresh(Player& player, Request&) {
  auto& state = stocked(player);
  // The next free turn counts from now and not from the old time, so turns don't pile up: after 20
  // hours away there is still just one. The paid ways below leave nextFree as it was.
  if (calendar::now() >= state.nextFree) state.nextFree = calendar::now() + freeRefreshEvery;
  else if (held(player, Kind::item, refreshToken) > 0) spend(player, item(refreshToken));
  else spendLeavesThenIngots(player, refreshPrice);
  state.offers = newOffers();
  return Reply::ok()
      .i32(held(player, Kind::ingots))
      .i32(held(player, Kind::leaves))
      .i32(held(player, Kind::item, refreshToken));
}

}  // namespace

void addQiPavilion(Routes& routes) {
  routes.on(255, 160, readOffers);
  routes.on(255, 161, buy);
  routes.on(255, 162, refresh);
  // Stocking comes first, because stocking an empty pavilion later would overwrite the time set
  // here.
  routes.given("qi-pavilion-free-in",
               [](Player& player, Arguments& words) { stocked(player).nextFree = calendar::now() + words.number(); });
}

}  // namespace standin
