#include "standin/activities/sign_in.h"

#include <set>

#include "standin/server/calendar.h"
#include "standin/server/routes.h"

namespace standin {
namespace {

// The calendar has thirty cells, so it runs in rounds of thirty days from the player's first, whatever the date.
constexpr int daysInARound = 30;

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

// The latest missed day, or 0 when there is none.
int cellToMakeUp(const SignIn& state) {
  int cell = todaysCell(state) - 1;
  while (cell > 0 && state.signedCells.contains(cell)) --cell;
  return std::max(cell, 0);
}

Reply readCalendar(Player& player, Request&) {
  const auto& state = signIn(player);
  const int cell = todaysCell(state);
  auto out = Reply::ok().u8(state.firstRound).u8(cell).u8(signedToday(player)).u8(std::ssize(state.signedCells));
  out.u8(cellToMakeUp(state)).u8s(state.chestsGranted).u8(cell);
  for (int past = 0; past < cell; ++past) out.u8(state.signedCells.contains(past));
  return out.u8(state.luxuryToday);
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
  routes.newDay(startDay);
  routes.veteran(seedVeteran);
}

}  // namespace standin
