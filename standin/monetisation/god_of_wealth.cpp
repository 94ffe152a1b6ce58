// Welcoming the god of wealth: five offerings a day at the client's prices, each turned into 金叶子.
#include "monetisation/events/god_of_wealth/god_of_wealth_screen.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr auto offerings = "god of wealth offerings";

Reply readCycle(Player& player, Request&) {
  const auto start = calendar::now() - calendar::now() % calendar::secondsPerDay;
  return Reply::ok().i64(start).u8(today(player, offerings));
}

// The leaves are worth one to three times the ingots offered.
Reply offer(Player& player, Request&) {
  int& made = today(player, offerings);
  require(made < 财神到C::每轮次数);
  const int cost = 财神到C::迎财神所需元宝.at(made);
  spend(player, ingots(cost));
  const int won = cost * dice::between(100, 300) / 100;
  grant(player, leaves(won));
  ++made;
  return Reply::ok().i32(won).i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves)).u8(made);
}

}  // namespace

void addGodOfWealth(Routes& routes) {
  routes.on(215, readCycle);
  routes.on(216, offer);
  // N: the offerings made today.
  routes.given("wealth-offerings", [](Player& player, Arguments& words) { today(player, offerings) = words.number(); });
}

}  // namespace standin
