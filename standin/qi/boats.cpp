// One boat trip a day: up to four disciples sail for a fixed time, and bring back silver and guidance experience,
// more for a better disciple and for each trip token (寻宝符) it carries.
#include "standin/qi/boats.h"

#include <array>

#include "data/disciple_table.h"
#include "standin/activities/daily_tasks.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int token = 28;
constexpr int slots = 4;
constexpr int halfHours = 4;
// In seconds, so a trip of four half hours takes 7200.
constexpr calendar::Time halfHour = 1800;

// Sent to the client as a number, so the order matters.
enum State { idle, sailing, back };

struct Trip {
  bool startedToday = false;
  int tokensToday = 0;
  bool under = false;  // sailing, or back and not yet collected
  calendar::Time start = 0;
  std::array<int, slots> disciples{};
  std::array<int, slots> tokens{};
};
SAVED_FIELDS(Trip, startedToday, tokensToday, under, start, disciples, tokens)

Trip& trip(Player& player) { return player.section<Trip>("boat-trip"); }

// Worked out from the clock on each call: nothing is stored when a trip comes back, and it stays
// back until collect clears under.
State state(const Trip& one) {
  if (!one.under) return idle;
  return calendar::now() >= one.start + halfHours * halfHour ? back : sailing;
}

Reply read(Player& player, Request&) {
  const auto& one = trip(player);
  const auto now = state(one);
  auto out = Reply::ok().u8(one.startedToday).u8(now).u8(one.tokensToday);
  if (now != idle) out.i64(one.start).u8(halfHours).i16s(one.disciples).u8s(one.tokens);
  return out;
}

// The request holds all four disciples and then all four token counts, with 0 for an empty slot.
// The checks come before the tokens are spent and the trip is written, so a refused request
// changes nothing.
Reply start(Player& player, Request& in) {
  std::array<int, slots> disciples{}, tokens{};
  for (auto& id : disciples) id = in.i16();
  for (auto& count : tokens) count = in.u8();
  auto& one = trip(player);
  require(!one.startedToday && !one.under);

  int aboard = 0, spent = 0;
  for (int i = 0; i < slots; ++i) {
    const int id = disciples.at(i);
    require(id >= 0);
    if (id == 0) {
      require(tokens.at(i) == 0);
      continue;
    }
    // The count refuses a disciple who is put in two slots.
    require(owns(player, id) && std::ranges::count(disciples, id) == 1);
    ++aboard;
    spent += tokens.at(i);
  }
  require(aboard > 0);
  // The vip level is the day's allowance of tokens for the whole boat: at level 3, two tokens on
  // one disciple leave one for the others.
  require(one.tokensToday + spent <= sect(player).vip);
  if (spent > 0) spend(player, item(token, spent));

  // The values follow the order of Trip's fields and must be changed along with them.
  one = {true, one.tokensToday + spent, true, calendar::now(), disciples, tokens};
  countTask(player, Task::boatTrip);
  return Reply::ok().i64(one.start).i32(held(player, Kind::item, token)).u8(halfHours);
}

// In percent, as the client shows it.
int yield(int kind, int tokens) {
  const auto quality = GameConfig::get弟子元Data(kind).品质;
  return (quality == 品质::金色 ? 150 : quality == 品质::紫色 ? 125 : 100) + tokens * 100;
}

Reply collect(Player& player, Request&) {
  auto& one = trip(player);
  require(state(one) == back);
  auto out = Reply::ok();
  int returning = 0;
  // The number of disciples goes ahead of their rows, so it has to be counted first.
  for (const int id : one.disciples) returning += id > 0;
  out.u8(returning);
  for (int i = 0; i < slots; ++i) {
    const int id = one.disciples.at(i);
    if (id <= 0) continue;
    const int percent = yield(id, one.tokens.at(i));
    // A gold disciple with 2 tokens yields 350 percent: 70000 silver, 3500 guidance experience
    // and, from the line below, 40 leaves.
    Rewards found{silver(200LL * percent), {Kind::teaching, 0, 10LL * percent}};
    if (one.tokens.at(i) > 0) found.push_back(leaves(one.tokens.at(i) * 20LL));
    out.i16(id).rewards(grantAll(player, found));
  }
  // The disciples may stay as they are, since read leaves them out while the trip is idle and
  // start overwrites them.
  one.under = false;
  one.tokens = {};
  return out;
}

}  // namespace

bool tripWaiting(Player& player) { return state(trip(player)) == back; }

void addBoatTrips(Routes& routes) {
  routes.on(252, read);
  routes.on(253, start);
  routes.on(103, 61, collect);
  routes.newDay([](Player& player) {
    // Only the daily limits are reset; a trip still under way over the change of day can be
    // collected later, and blocks a new start until then.
    auto& one = trip(player);
    one.startedToday = false;
    one.tokensToday = 0;
  });
}

}  // namespace standin
