// The alliance shop. The three alliance currencies are the player's own; the goods are the same in every alliance.
#include "standin/alliance/shop.h"

#include "standin/alliance/membership.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

// Sells a fixed table of goods for three currencies kept in each player's Purse, a section apart
// from the alliance, so leaving an alliance does not touch the balance. readGoods lists the table
// with what is left of each limit; exchange checks membership, alliance level, limit and balance
// before it changes anything. The purchases are cleared each week and the balances stay. Other
// features reach the contribution balance by reference through allianceContribution.
constexpr int unlimited = -1;

// The values index Purse::points and are sent to the client, so their order must not change on its
// own.
enum Currency { contribution, merit, metal };

struct Good {
  Reward reward;  // of one unit
  Currency currency;
  int price;
  int weeklyLimit;  // unlimited, or units a week
  int allianceLevel;
};

// clang-format off
const Good goods[] = {
    // what                                 paid in       price  limit      alliance level
    {{Kind::allianceToken, 0, 1},           contribution, 800,   3,         1},
    {{Kind::item, 3, 1},                    contribution, 20,    unlimited, 1},  // 培养丹
    {{Kind::item, 7, 1},                    merit,        150,   10,        1},  // 金钥匙
    {{Kind::item, 34, 1},                   merit,        300,   5,         3},  // 稀有纯铁
    {{Kind::item, 37, 1},                   merit,        300,   5,         4},  // 稀有蚕丝
    {{Kind::item, 5, 1},                    metal,        50,    unlimited, 2},  // 元气丹
    {{Kind::item, 41, 1},                   metal,        120,   20,        5},  // 炼形铁
};
// clang-format on

struct Purse {
  std::array<int, 3> points{};        // by currency
  // The key is the good's position in the table, which requests also use, so moving a row would
  // hand its purchases to another good.
  std::map<int, int> boughtThisWeek;  // by good
};
SAVED_FIELDS(Purse, points, boughtThisWeek)

Purse& purse(Player& player) { return player.section<Purse>("alliance-shop"); }

int leftOf(Player& player, int index) {
  const auto& good = goods[index];
  if (good.weeklyLimit == unlimited) return unlimited;
  const auto& bought = purse(player).boughtThisWeek;
  // Looks the count up without inserting, so merely listing the goods adds no entries to the
  // purse.
  const auto found = bought.find(index);
  return good.weeklyLimit - (found == bought.end() ? 0 : found->second);
}

Reply readGoods(Player& player, Request&) {
  require(allianceOf(player).id != 0);
  auto out = Reply::ok().i32s(purse(player).points).i16(std::ssize(goods));
  for (int i = 0; i < std::ssize(goods); ++i) {
    const auto& good = goods[i];
    out.u8(static_cast<int>(good.reward.kind)).i16(good.reward.id).u8(good.currency).i16(good.price);
    out.i16(leftOf(player, i)).u8(good.allianceLevel);
  }
  return out;
}

Reply exchange(Player& player, Request& in) {
  const int index = in.i16();
  const int count = in.i16();
  require(index >= 0 && index < std::ssize(goods) && count >= 1);
  require(allianceOf(player).id != 0);
  const auto& good = goods[index];
  require(allianceOf(player).level >= good.allianceLevel);
  const int left = leftOf(player, index);
  // Unlimited is -1 and would fail the comparison with count, so it needs a test of its own.
  require(left == unlimited || left >= count);
  auto& points = purse(player).points.at(good.currency);
  const std::int64_t cost = std::int64_t{good.price} * count;
  // Once this holds, the cost is no greater than an int balance, so narrowing it below loses
  // nothing. Three tokens at 800 cost 2400.
  require(points >= cost);
  points -= static_cast<int>(cost);
  purse(player).boughtThisWeek[index] += count;
  // The table describes one unit, so the amount is multiplied by the count.
  grantAll(player, {{good.reward.kind, good.reward.id, good.reward.count * count}});
  return Reply::ok();
}

}  // namespace

// Returns a reference into the purse, so a caller's change to it is the change to the balance.
int& allianceContribution(Player& player) { return purse(player).points.at(contribution); }

void addAllianceShop(Routes& routes) {
  routes.on(255, 190, readGoods);
  routes.on(255, 191, exchange);
  routes.newWeek([](Player& player) { purse(player).boughtThisWeek.clear(); });
  routes.given("alliance-points", [](Player& player, Arguments& words) {  // CONTRIBUTION MERIT METAL
    // Fills the balances in the order of Currency.
    for (auto& points : purse(player).points) points = words.number();
  });
}

}  // namespace standin
