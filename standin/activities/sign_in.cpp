#include "standin/activities/sign_in.h"

#include <set>

#include "activities/sign_in/sign_in_store.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

// The calendar has thirty cells, so it runs in rounds of thirty days from the player's first, whatever the date.
constexpr int daysInARound = 30;
constexpr int makeUpCost = 50;
constexpr std::array daysForChest{2, 5, 10, 17, 26};

// In turn, as the calendar's cells picture them.
constexpr std::array dailyGifts{silver(20000), item(3, 20), leaves(20), item(5), item(4, 2)};

struct SignIn {
  int firstDay = 0;  // of the current round
  bool firstRound = true;
  std::set<int> signedCells;
  std::array<bool, 5> chestsGranted{};
  bool luxuryToday = false;
};
SAVED_FIELDS(SignIn, firstDay, firstRound, signedCells, chestsGranted, luxuryToday)

SignIn& signIn(Player& player) { return player.section<SignIn>("sign-in"); }

int todaysCell(const SignIn& state) { return calendar::day() - state.firstDay; }

// The latest unsigned day, or 0 when there is none. Today counts: the client steps back from it when it signs.
int cellToMakeUp(const SignIn& state) {
  int cell = todaysCell(state);
  while (cell > 0 && state.signedCells.contains(cell)) --cell;
  return cell;
}

Reply readCalendar(Player& player, Request&) {
  const auto& state = signIn(player);
  const int cell = todaysCell(state);
  auto out = Reply::ok().u8(state.firstRound).u8(cell).u8(signedToday(player)).u8(std::ssize(state.signedCells));
  out.u8(cellToMakeUp(state)).u8s(state.chestsGranted).u8(cell);
  for (int past = 0; past < cell; ++past) out.u8(state.signedCells.contains(past));
  return out.u8(state.luxuryToday);
}

Reply signCell(Player& player, int cell) {
  auto& state = signIn(player);
  require(state.signedCells.insert(cell).second);
  auto out = Reply::ok().rewards(grantAll(player, {dailyGifts.at(cell % dailyGifts.size())}));

  const int chest = std::ranges::find(daysForChest, std::ssize(state.signedCells)) - daysForChest.begin();
  if (chest == std::ssize(daysForChest)) return out.u8(0);
  state.chestsGranted.at(chest) = true;
  const auto& table = state.firstRound ? 签到数据::首月签到累计奖励Dic : 签到数据::签到累计奖励Dic;
  Rewards contents;
  for (const auto& reward : table.at(chest)) contents.push_back(fromTable(reward));
  return out.u8(chest + 1).rewards(grantAll(player, contents));
}

Reply signToday(Player& player, Request&) { return signCell(player, todaysCell(signIn(player))); }

Reply makeUp(Player& player, Request&) {
  require(signedToday(player));
  spendLeavesThenIngots(player, makeUpCost);
  return signCell(player, cellToMakeUp(signIn(player)));
}

void startDay(Player& player) {
  auto& state = signIn(player);
  state.luxuryToday = false;
  if (todaysCell(state) >= 0 && todaysCell(state) < daysInARound) return;
  const bool isFirst = state.firstDay == 0;
  state = {};
  state.firstDay = calendar::day();
  state.firstRound = isFirst;
}

// The eleventh day of a later round, with two days missed.
void seedVeteran(Player& player) {
  auto& state = signIn(player);
  state.firstDay = calendar::day() - 10;
  state.firstRound = false;
  state.signedCells = {0, 1, 2, 4, 5, 6, 8, 9};
  state.chestsGranted = {true, true};
}

}  // namespace

bool signedToday(Player& player) { return signIn(player).signedCells.contains(todaysCell(signIn(player))); }

void addSignIn(Routes& routes) {
  routes.on(121, readCalendar);
  routes.on(122, signToday);
  routes.on(123, makeUp);
  routes.newDay(startDay);
  routes.veteran(seedVeteran);
}

}  // namespace standin
