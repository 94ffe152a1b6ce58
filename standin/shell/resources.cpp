// The sect's own numbers: the read of them all, the recovering pools, the fruit stock and the tutorial's counter.
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/panel.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// This order is part of the protocol: readAll writes the pools in it, and readPool takes the
// client's byte as an index into it.
constexpr std::array poolKinds = {PoolKind::stamina, PoolKind::vigour, PoolKind::energy};

// Clear, snow or rain by the day; the second three are their nights.
int weather() {
  constexpr std::array week = {0, 2, 0, 0, 1, 0, 2};
  const bool night = calendar::hour() < 6 || calendar::hour() >= 19;
  // Night runs from 19:00 to 05:59 and adds 3, so a day with weather 2 becomes 5 after dark.
  return week.at(calendar::weekday()) + (night ? 3 : 0);
}

// The call order is the reply's layout, so a field added or moved here shifts all that follow it.
Reply readAll(Player& player, Request&) {
  const auto& own = sect(player);
  auto out = Reply::ok().i16(own.level).i32(own.exp).i16(own.vip);
  out.i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves)).i64(held(player, Kind::silver)).u8(weather());
  // All three point totals come first, then all three recovery times, and not pool by pool.
  for (const auto kind : poolKinds) out.i32(pool(player, kind).points);
  for (const auto kind : poolKinds) out.i64(pool(player, kind).lastRecovery);
  out.i32(held(player, Kind::skillPower)).i32(held(player, Kind::comprehension));
  out.u8(own.tutorialStep).i32(momentum(player)).i64(calendar::now()).text8(own.name);
  // Held to 255 because a larger value would make the one-byte field throw and lose the whole
  // reply; 300 is sent as 255.
  out.u8(std::min(today(player, "one-press smelts"), 255)).i32(held(player, Kind::adPoints));
  return out.u8(std::min(today(player, "one-press qi breakdowns"), 255)).u8(ever(player, "mystery code"));
}

Reply readPool(Player& player, Request& in) {
  // Index 3 or above is refused before the array is touched.
  const auto& chosen = pool(player, poolKinds.at(in.index(poolKinds.size())));
  return Reply::ok().i32(chosen.points).i64(chosen.lastRecovery);
}

Reply readFruits(Player& player, Request&) {
  const auto stock = allHeld(player, Kind::fruit);
  return Reply::ok().i16(std::ssize(stock)).stacks(stock);
}

Reply reportTutorial(Player& player, Request& in) {
  // Stores whatever step the client reports without comparing it with the last, so the step can
  // also go back.
  sect(player).tutorialStep = in.u8();
  return Reply::ok();
}

void seedVeteran(Player& player) {
  auto& own = sect(player);
  // Replaces the whole record: members not named here return to their defaults.
  own = {.name = "凌霄剑阁", .level = 60, .exp = 11800, .vip = 6, .tutorialStep = 200};
  player.claimName(own.name);
  grantAll(player, {silver(8'800'000),
                    ingots(50'000),
                    leaves(20'000),
                    {Kind::skillPower, 0, 30'000},
                    {Kind::comprehension, 0, 5'000},
                    {Kind::adPoints, 0, 600},
                    {Kind::qiSea, 0, 200'000}});
  for (const int fruit : {101, 102, 105, 201, 202, 301, 303, 401, 402, 406, 501, 502}) {
    // The count comes from the id's last digit: 101 gives 7, 406 gives 2. An id ending in 8 or 9
    // would give none or a negative count.
    grant(player, {Kind::fruit, fruit, 8 - fruit % 10});
  }
}

void addSectGivens(Routes& routes) {
  const auto field = [&](const std::string& name, int Sect::*member) {
    // Runs after this function has returned, so the member pointer is captured by value.
    routes.given(name, [member](Player& player, Arguments& words) { sect(player).*member = words.number(); });
  };
  field("exp", &Sect::exp);
  field("vip", &Sect::vip);
  field("tutorial", &Sect::tutorialStep);
  routes.given("level", [](Player& player, Arguments& words) {
    sect(player).level = words.number();
    // Experience starts over with the level, so a given "exp" has to come after "level" to last.
    sect(player).exp = 0;
  });
  routes.given("name", [](Player& player, Arguments& words) {
    sect(player).name = words.rest();
    require(player.claimName(sect(player).name));
  });
  for (const auto& [name, kind] :
       {std::pair{"stamina", PoolKind::stamina}, {"vigour", PoolKind::vigour}, {"energy", PoolKind::energy}}) {
    routes.given(name, [kind = kind](Player& player, Arguments& words) {
      // Sets the recovery time to now as well, so that time already passed does not count towards
      // the new points.
      pool(player, kind) = {words.number(), calendar::now()};
    });
  }
  for (const auto& [name, counter] : {std::pair{"today", &today}, {"ever", &ever}}) {
    routes.given(name, [counter = counter](Player& player, Arguments& words) {
      // The value comes before the name because the name is the rest of the line and may hold
      // spaces, as in "300 one-press smelts".
      const int value = words.number();
      counter(player, words.rest()) = value;
    });
  }
}

void addHoldingGivens(Routes& routes) {
  const std::map<std::string, Kind> currencies = {
      {"silver", Kind::silver},          {"ingots", Kind::ingots},
      {"leaves", Kind::leaves},          {"comprehension", Kind::comprehension},
      {"skill-power", Kind::skillPower}, {"ad-points", Kind::adPoints},
      {"qi-sea", Kind::qiSea},
  };
  for (const auto& [name, kind] : currencies) {
    routes.given(name, [kind = kind](Player& player, Arguments& words) {
      // Currencies have no ids of their own, so the id is 0 and the line holds only an amount.
      setHeld(player, {kind, 0, words.wideNumber()});
    });
  }
  const std::map<std::string, Kind> stacks = {
      {"souls", Kind::souls},
      {"fruit", Kind::fruit},
      {"equipment-fragments", Kind::equipmentFragment},
      {"qi-fragments", Kind::qiFragment},
  };
  for (const auto& [name, kind] : stacks) {
    routes.given(name, [kind = kind](Player& player, Arguments& words) {
      // Braces evaluate from left to right, so the first number is the id and the second the
      // count. Plain function arguments would not promise that order.
      setHeld(player, {kind, words.number(), words.number()});
    });
  }
  routes.given("held", [](Player& player, Arguments& words) { setHeld(player, words.reward()); });
  routes.given("reward", [](Player& player, Arguments& words) { grant(player, words.reward()); });
}

}  // namespace

void addResources(Routes& routes) {
  routes.on(227, readAll);
  routes.on(240, readPool);
  routes.on(150, readFruits);
  routes.on(255, 57, reportTutorial);
  routes.veteran(seedVeteran);
  addSectGivens(routes);
  addHoldingGivens(routes);
}

}  // namespace standin
