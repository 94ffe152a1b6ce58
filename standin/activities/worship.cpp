/*
 * Takes one prayer a day, pays more for each of the three in a round, and lets the fruits won be
 * fed to disciples as attribute bonuses. The round's count outlives the day, so a missed day
 * doesn't break the round, while a separate daily count blocks a second prayer.
 */
#include "standin/activities/worship.h"

#include "data/worship_fruit_table.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int prayersInARound = 3;

int& prayers(Player& player) { return ever(player, "prayers"); }

Reward anyFruit() { return {Kind::treeFruit, dice::oneOf(参拜Config::果实config).first, 1}; }

Reply readWorship(Player& player, Request&) { return Reply::ok().u8(prayers(player)).u8(prayedToday(player)); }

Reply pray(Player& player, Request&) {
  // The count goes up even on a refused call, which is harmless because prayedToday only asks
  // whether it is above zero.
  require(today(player, "prayed")++ == 0);
  const int count = ++prayers(player);
  // The round pays 5000 silver, then 10000 with 20 leaves, then 15000 with 30 leaves and a fruit.
  Rewards rewards{silver(5000 * count)};
  if (count >= 2) rewards.push_back(leaves(10 * count));
  if (count == prayersInARound) rewards.push_back(anyFruit());
  return Reply::ok().rewards(grantAll(player, rewards));
}

Reply readFruits(Player& player, Request&) {
  const auto fruits = allHeld(player, Kind::treeFruit);
  return Reply::ok().i16(fruits.size()).stacks(fruits);
}

Reply feedFruits(Player& player, Request& in) {
  auto& bonus = disciple(player, in.i16()).treeFruitBonus;
  for (int left = in.u8(); left > 0; --left) {
    const int id = in.i16();
    spend(player, {Kind::treeFruit, id, 1});
    const auto& fruit = 参拜Config::果实config.at(id);
    constexpr int primaries = 4;
    // Types count from 1: 1 to 4 are primary, and type 5 becomes 4 here and so secondary(0).
    const int type = fruit.属性类型 - 1;
    (type < primaries ? bonus.primary(type) : bonus.secondary(type - primaries)) += fruit.功能数值;
  }
  return Reply::ok();
}

}  // namespace

bool prayedToday(Player& player) { return today(player, "prayed") > 0; }

void addWorship(Routes& routes) {
  routes.on(202, readWorship);
  routes.on(203, pray);
  routes.on(103, 18, readFruits);
  routes.on(103, 19, feedFruits);
  // Wrapping 3 to 0 waits for the new day, so that readWorship still shows a full round on the day
  // it is finished; 1 and 2 stay.
  routes.newDay([](Player& player) { prayers(player) %= prayersInARound; });
  routes.veteran([](Player& player) {
    prayers(player) = 1;
    for (const int id : {101, 102, 201, 203, 301, 401, 405, 502}) grant(player, {Kind::treeFruit, id, 6 - id % 10});
  });
}

}  // namespace standin
