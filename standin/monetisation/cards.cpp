// The monthly card and the lifetime card.
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

const Rewards monthlyDaily = {leaves(100), item(4, 1)};
const Rewards monthlyPack = {ingots(300), item(3, 100)};
const Rewards lifetimeDaily = {leaves(150), item(5, 1)};
const Rewards lifetimePack = {ingots(980), item(30, 10)};

struct Cards {
  int monthlyEndsOn = 0;  // the first day without it
  bool monthlyPackClaimed = false;
  bool lifetime = false;
  bool lifetimePackClaimed = false;
};
SAVED_FIELDS(Cards, monthlyEndsOn, monthlyPackClaimed, lifetime, lifetimePackClaimed)

Cards& cards(Player& player) { return player.section<Cards>("cards"); }

Reply readCards(Player& player, Request&) {
  const auto& own = cards(player);
  auto out = Reply::ok().i32(std::max(0, own.monthlyEndsOn - calendar::day()));
  out.u8(today(player, "monthly card claimed")).u8(own.monthlyPackClaimed).rewards(monthlyDaily).rewards(monthlyPack);
  out.u8(own.lifetime).u8(own.lifetimePackClaimed).u8(today(player, "lifetime card claimed"));
  return out.rewards(lifetimeDaily).rewards(lifetimePack);
}

}  // namespace

void addCards(Routes& routes) {
  routes.on(255, 89, readCards);
  routes.given("monthly-card", [](Player& player, Arguments& words) {
    cards(player).monthlyEndsOn = calendar::day() + words.numberOr(30);
    cards(player).monthlyPackClaimed = false;
  });
  routes.given("lifetime-card", [](Player& player, Arguments&) { cards(player).lifetime = true; });
}

}  // namespace standin
