// The spending leaderboard: a week in which the sects are ranked by the 紫灵石 they spend. The rebate after its end
// is paid by letter, which the stand-in leaves out.
#include <algorithm>

#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr calendar::Time periodTime = 7 * calendar::secondsPerDay;
constexpr int topPlaces = 10;
constexpr int rowsBelow = 3;

struct Spending {
  calendar::Time endsAt = 0;
  int spentBefore = 0;  // all told, when the period began
};
SAVED_FIELDS(Spending, endsAt, spentBefore)

Spending& period(Player& player) {
  auto& state = player.section<Spending>("spending ranking");
  if (calendar::now() >= state.endsAt) {
    state.endsAt = calendar::now() + periodTime;
    state.spentBefore = ever(player, ingotsSpent);
  }
  return state;
}

int spentInPeriod(Player& player) { return ever(player, ingotsSpent) - period(player).spentBefore; }

// The invented sects spend by their strength.
int spentBy(const Rival& rival) { return std::max(0, 60000 - 500 * rival.rank); }

Reply readPeriod(Player& player, Request&) {
  const int spent = spentInPeriod(player);
  return Reply::ok().i32(spent).i64(period(player).endsAt);
}

void writeRow(Reply& out, const Rival& rival) { out.text8(rival.name).i32(spentBy(rival)).u8s(rival.face); }

Reply readRanking(Player& player, Request&) {
  const int spent = spentInPeriod(player);
  const auto& all = rivals();
  const auto above = std::ranges::count_if(all, [&](const Rival& rival) { return spentBy(rival) > spent; });

  auto out = Reply::ok().u8(above);
  const auto shownAbove = std::min<std::ptrdiff_t>(above, topPlaces);
  out.u8(shownAbove);
  for (int i = 0; i < shownAbove; ++i) {
    out.u8(i + 1);
    writeRow(out, all.at(i));
  }
  const auto below = std::min<std::ptrdiff_t>(rowsBelow, std::ssize(all) - above);
  out.u8(below);
  for (int i = 0; i < below; ++i) writeRow(out, all.at(above + i));
  return out;
}

}  // namespace

void addSpendingRanking(Routes& routes) {
  routes.on(255, 119, readPeriod);
  routes.on(255, 120, readRanking);
  // N: 紫灵石 spent in this period so far.
  routes.given("spent", [](Player& player, Arguments& words) {
    period(player).spentBefore = ever(player, ingotsSpent) - words.number();
  });
  // SECONDS: the period ends that long from now.
  routes.given("spending-ends",
               [](Player& player, Arguments& words) { period(player).endsAt = calendar::now() + words.wideNumber(); });
}

}  // namespace standin
