/*
 * Runs a seven-day gift event that starts separately for each player. The requests go through
 * current, which starts a new event when none is running, and then compare the wanted day with
 * today's, counted from 0. Today's gift is free, a missed one costs a fee, and both end in claim,
 * which allows each day once.
 */
#include <array>
#include <set>

#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

// An event of a week from the player's first look at it; the next look after it ends starts another.
const std::array<Rewards, 7> dailyGifts{
    Rewards{silver(50000), item(3, 10)}, Rewards{leaves(50)},
    Rewards{item(5, 2), silver(80000)},  Rewards{item(4, 3)},
    Rewards{leaves(80), item(3, 20)},    Rewards{silver(150000)},
    Rewards{leaves(150), item(5, 5)},
};
constexpr int days = std::tuple_size_v<decltype(dailyGifts)>;
constexpr int makeUpCost = 100;

struct LoginReward {
  // 0 means that no event has started.
  int firstDay = 0;
  std::set<int> claimed;
};
SAVED_FIELDS(LoginReward, firstDay, claimed)

LoginReward& event(Player& player) { return player.section<LoginReward>("login reward"); }

int today(const LoginReward& state) { return calendar::day() - state.firstDay; }

LoginReward& current(Player& player) {
  auto& state = event(player);
  // With a first day of 100, day 106 is still day 6 of the event; on 107 a new one starts with no
  // claims. A calendar set back before the first day also starts one.
  if (state.firstDay == 0 || today(state) < 0 || today(state) >= days) state = {calendar::day(), {}};
  return state;
}

Reply read(Player& player, Request&) {
  const auto& state = current(player);
  auto out = Reply::ok().u8(days).u8(today(state));
  for (int day = 0; day < days; ++day) out.u8(state.claimed.contains(day));
  for (const auto& gifts : dailyGifts) out.rewards(gifts);
  return out;
}

Reply claim(Player& player, int day) {
  auto& state = current(player);
  // insert reports false for a day already in the set, which refuses a second claim.
  require(state.claimed.insert(day).second);
  return Reply::ok().u8(day).rewards(grantAll(player, dailyGifts.at(day)));
}

Reply claimToday(Player& player, Request& in) {
  const int day = in.u8();
  require(day == today(current(player)));
  return claim(player, day);
}

Reply makeUp(Player& player, Request& in) {
  const int day = in.u8();
  // Only days already past; today's goes through claimToday.
  require(day < today(current(player)));
  spendLeavesThenIngots(player, makeUpCost);
  auto out = claim(player, day);
  return out.i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
}

}  // namespace

void addLoginReward(Routes& routes) {
  routes.on(255, 115, read);
  routes.on(255, 116, claimToday);
  routes.on(255, 117, makeUp);
  // The event's day: 0 is its first.
  routes.given("login-reward-day", [](Player& player, Arguments& words) {
    // Called first so that an event is running; its claims are kept when the first day moves.
    auto& state = current(player);
    state.firstDay = calendar::day() - words.number();
  });
}

}  // namespace standin
