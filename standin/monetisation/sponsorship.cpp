// Sponsorship. Nothing is ever paid: `given sponsor AMOUNT` credits a tier as the platform's notice would.
#include "standin/monetisation/sponsorship.h"

#include <algorithm>

#include "monetisation/purchase/sponsorship_table.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int ingotsPerYuan = 10;

struct Sponsorship {
  // One count for each tier, at the same position as its amount in 赞助配置::档位.
  std::array<int, 7> purchases{};
  int total = 0;
  std::array<bool, 4> claimed{};  // the first sponsorship, then the three cumulative rewards
};
SAVED_FIELDS(Sponsorship, purchases, total, claimed)

Sponsorship& sponsorship(Player& player) { return player.section<Sponsorship>("sponsorship"); }

void credit(Player& player, int amount) {
  const auto tier = std::ranges::find(赞助配置::档位, amount);
  // Thrown before anything is changed, so an unknown amount leaves no trace.
  if (tier == 赞助配置::档位.end()) throw std::invalid_argument("there is no tier of that amount");
  auto& own = sponsorship(player);
  // The count is compared as it was before the increment, so the first purchase of each tier pays
  // double: an amount of 30 gives 600 ingots, and 300 from then on.
  const bool first = own.purchases.at(tier - 赞助配置::档位.begin())++ == 0;
  grant(player, ingots(amount * ingotsPerYuan * (first ? 2 : 1)));
  own.total += amount;
  // The vip level is the number of thresholds the total has reached; the max below keeps a higher
  // level the player already has.
  const int earned = std::ranges::count_if(赞助配置::rmb对应等级ary, [&](int needed) { return own.total >= needed; });
  sect(player).vip = std::max(sect(player).vip, earned);
}

Reply readSponsorship(Player& player, Request&) {
  const auto& own = sponsorship(player);
  auto out = Reply::ok().u8(own.claimed[0]);
  // The count goes out as one byte, so it is capped for the client while the saved one keeps
  // growing.
  for (const int count : own.purchases) out.u8(std::min(count, 255));
  out.i32(held(player, Kind::ingots)).u8(sect(player).vip).i32(own.total);
  return out.u8(own.claimed[1]).u8(own.claimed[2]).u8(own.claimed[3]);
}

Reply claim(Player& player, int amount) {
  const auto& table = 赞助配置::累赞奖励;
  const auto row = std::ranges::find(table, amount, &赞助配置::累赞档::金额);
  auto& own = sponsorship(player);
  // This must come before the row is used as an index or dereferenced, as an unknown amount leaves
  // it at the end of the table.
  require(row != table.end() && own.total >= amount);
  // The exchange sets the flag and returns the old one, so a second claim is refused.
  require(!std::exchange(own.claimed.at(row - table.begin()), true));
  return Reply::ok().rewards(grantAll(player, allFromTable(row->奖励)));
}

}  // namespace

int sponsoredTotal(Player& player) { return sponsorship(player).total; }

void addSponsorship(Routes& routes) {
  routes.on(255, 92, readSponsorship);
  // The first row is the reward for the first sponsorship; its request carries no amount.
  routes.on(255, 93, [](Player& player, Request&) { return claim(player, 赞助配置::累赞奖励.front().金额); });
  routes.on(255, 195, [](Player& player, Request& in) { return claim(player, in.u8()); });
  routes.veteran([](Player& player) { sponsorship(player) = {.purchases = {0, 1, 1, 2}, .total = 524}; });
  routes.given("sponsor", [](Player& player, Arguments& words) { credit(player, words.number()); });
  routes.given("never-sponsored", [](Player& player, Arguments&) {
    sponsorship(player) = {};
    sect(player).vip = 1;
  });
}

}  // namespace standin
