/*
 * Trades leaves and ingots, or a free turn every eight hours, for souls or a whole gold disciple,
 * and counts points towards six chests. A wish must be set first, since both wishing requests
 * refuse without one. Each draw picks the wished disciple or the table's common target, is granted
 * at once and is written to the reply, which ends with the new balances. All state sits in one
 * saved section, and claiming a chest leaves the points as they were.
 */
#include <array>

#include "activities/wishing/wishing_screen.h"
#include "data/disciple_table.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

constexpr int pointsPerWish = 10;
constexpr int soulsPerWish = 5;
constexpr int wholeDisciplePercent = 10;
constexpr calendar::Time freeWishEvery = 8 * 3600;

// By chest, in the order of the client's thresholds.
const std::array<Rewards, 6> chestRewards{
    Rewards{silver(100000), item(3, 10)}, Rewards{leaves(100), item(5, 3)},  Rewards{item(4, 5), silver(200000)},
    Rewards{leaves(200), item(3, 30)},    Rewards{item(5, 10), leaves(300)}, Rewards{ingots(500), item(4, 10)},
};
// claimChest uses one index for both the threshold and the rewards, so the two arrays must stay
// the same length.
static_assert(std::tuple_size_v<decltype(chestRewards)> == 许愿台C::积分宝箱需求.size());

struct Wishing {
  // A disciple's id; 0 until the player sets a wish.
  int wishFor = 0;
  std::array<bool, 6> chestsClaimed{};
  // Zero lies in the past, so a new player's first wish is free.
  calendar::Time nextFree = 0;
  int points = 0;
};
SAVED_FIELDS(Wishing, wishFor, chestsClaimed, nextFree, points)

Wishing& wishing(Player& player) { return player.section<Wishing>("wishing"); }

bool isGold(int kind) { return GameConfig::get弟子元Data(kind).品质 == 品质::金色; }

// The first gold disciple of the table: the same for everyone.
int target() {
  for (const auto& [kind, row] : GameConfig::弟子config) {
    if (row.品质 == 品质::金色) return kind;
  }
  return 0;
}

Reply read(Player& player, Request&) {
  const auto& state = wishing(player);
  auto out = Reply::ok().i16(state.wishFor);
  for (const bool claimed : state.chestsClaimed) out.u8(claimed);
  return out.i64(state.nextFree).i32(state.points);
}

Reply readChests(Player&, Request&) {
  auto out = Reply::ok().i16(target());
  for (const auto& rewards : chestRewards) out.rewards(rewards);
  return out;
}

Reply claimChest(Player& player, Request& in) {
  auto& state = wishing(player);
  const int chest = in.u8();
  require(chest < std::ssize(chestRewards));
  require(!state.chestsClaimed.at(chest) && state.points >= 许愿台C::积分宝箱需求.at(chest));
  state.chestsClaimed.at(chest) = true;
  grantAll(player, chestRewards.at(chest));
  return Reply::ok();
}

Reply setWish(Player& player, Request& in) {
  const int kind = in.i16();
  require(owns(player, kind) && isGold(kind));
  wishing(player).wishFor = kind;
  return Reply::ok();
}

// A whole disciple only when the player lacks it; else its souls.
Reward draw(Player& player) {
  // A wished disciple that is owned, as setWish demands, yields souls. While the player lacks the
  // target, half of the draws times 10% brings it whole in 5% of wishes.
  const int kind = dice::chance(50) ? wishing(player).wishFor : target();
  if (!owns(player, kind) && dice::chance(wholeDisciplePercent)) return {Kind::disciple, kind, 1};
  return {Kind::souls, kind, soulsPerWish};
}

Reply totals(Reply out, Player& player) {
  return out.i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves)).i32(wishing(player).points);
}

void record(Reply& out, const Reward& reward) {
  out.u8(static_cast<int>(reward.kind)).i16(reward.id).i32(reward.count);
}

Reply wishOnce(Player& player, Request&) {
  auto& state = wishing(player);
  require(state.wishFor != 0);
  // The eight hours run from this wish, not from when it fell due, so unused free wishes don't
  // pile up. A paid wish leaves the timer alone.
  if (calendar::now() >= state.nextFree) state.nextFree = calendar::now() + freeWishEvery;
  else spendLeavesThenIngots(player, 许愿台C::单次花费);
  const auto drawn = draw(player);
  grant(player, drawn);
  state.points += pointsPerWish;
  auto out = Reply::ok();
  record(out, drawn);
  return totals(out, player);
}

Reply wishTen(Player& player, Request&) {
  auto& state = wishing(player);
  require(state.wishFor != 0);
  spendLeavesThenIngots(player, 许愿台C::十连花费);
  auto out = Reply::ok();
  for (int i = 0; i < 10; ++i) {
    const auto drawn = draw(player);
    // Granting before the next draw lets owns() see a disciple just won, so the ten can't bring it
    // whole twice.
    grant(player, drawn);
    record(out, drawn);
  }
  state.points += 10 * pointsPerWish;
  return totals(out, player);
}

}  // namespace

void addWishing(Routes& routes) {
  routes.on(255, 177, read);
  routes.on(255, 178, readChests);
  routes.on(255, 179, claimChest);
  routes.on(255, 180, setWish);
  routes.on(255, 181, wishOnce);
  routes.on(255, 182, wishTen);
  routes.given("wish-points", [](Player& player, Arguments& words) { wishing(player).points = words.number(); });
  // The number is in seconds from now; 0 makes the next wish free at once.
  routes.given("wish-free-in",
               [](Player& player, Arguments& words) { wishing(player).nextFree = calendar::now() + words.number(); });
}

}  // namespace standin
