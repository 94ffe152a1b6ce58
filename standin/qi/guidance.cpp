// Guidance experience, held as the 大师指点 reward, raises a disciple by whole levels up to four times the sect's.
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr Reward guidance(std::int64_t count) { return {Kind::teaching, 0, count}; }

Reply readGuidance(Player& player, Request&) { return Reply::ok().i64(held(player, Kind::teaching)); }

// A raise that would pass the cap stops at it, and costs only the levels taken.
Reply raise(Player& player, Request& in, int levels) {
  const int kind = in.i16();
  auto& one = disciple(player, kind);
  const int cap = sect(player).level * 4;
  require(one.level < cap);
  const int target = std::min({one.level + levels, cap, highestDiscipleLevel});
  std::int64_t cost = -one.exp;
  for (int level = one.level; level < target; ++level) cost += expToPass(kind, level);
  spend(player, guidance(std::max<std::int64_t>(cost, 0)));
  setLevel(one, target);
  return Reply::ok().i64(held(player, Kind::teaching)).i16(one.level).i32(one.exp);
}

}  // namespace

void addGuidance(Routes& routes) {
  routes.on(255, 4, readGuidance);
  routes.on(255, 5, [](Player& player, Request& in) { return raise(player, in, 1); });
  routes.on(255, 6, [](Player& player, Request& in) { return raise(player, in, 5); });
  routes.veteran([](Player& player) { setHeld(player, guidance(80000)); });
  routes.given("guidance-exp", [](Player& player, Arguments& words) { setHeld(player, guidance(words.number())); });
}

}  // namespace standin
