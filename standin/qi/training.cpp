// The qi-training game: runs of up to five steps, each of which may double, triple or chill what they gather.
#include "qi/training/training_store.h"
#include "standin/activities/daily_tasks.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int longestRun = 5;
constexpr int powerPerStep = 100;
constexpr int luckPrice = 50;
constexpr int coldPercent = 25, triplePercent = 40;

struct Run {
  int steps = 0;  // 0: no run
  int multiplier = 0;
  int power = 0;
};
SAVED_FIELDS(Run, steps, multiplier, power)

Run& run(Player& player) { return player.section<Run>("qi training"); }
int& practised(Player& player) { return today(player, "qi training"); }

Reply read(Player& player, Request&) {
  const auto& now = run(player);
  return Reply::ok().i16(practised(player)).u8(now.steps).u8(now.multiplier).i16(now.power);
}

// A run starts on a daily practice or, once those are spent, on a practice pill. Going on costs 灵石, or a luck
// pill, which keeps the cold away.
Reply practise(Player& player, Request& in) {
  const bool luck = in.u8() != 0;
  auto& now = run(player);
  if (now.steps == 0) {
    if (practised(player) < 练功数据::练功次数上限) {
      ++practised(player);
      countTask(player, Task::practise);
    } else {
      spend(player, item(练功数据::练功丹ID));
    }
  } else {
    require(now.multiplier != 0 && now.steps < longestRun);
    if (luck) spend(player, item(练功数据::好运丹ID));
    spendLeavesThenIngots(player, luck ? luckPrice : 练功数据::继续练功价格(now.steps));
  }

  ++now.steps;
  if (!luck && dice::chance(coldPercent)) {
    now.multiplier = 0;
    now.power /= 2;
  } else {
    if (now.multiplier == 0) now.multiplier = dice::chance(triplePercent) ? 3 : 2;
    now.power += powerPerStep * now.steps * now.multiplier;
  }
  return Reply::ok()
      .i32(held(player, Kind::ingots))
      .i32(held(player, Kind::leaves))
      .i32(held(player, Kind::item, 练功数据::练功丹ID))
      .i32(held(player, Kind::item, 练功数据::好运丹ID))
      .i16(practised(player))
      .u8(now.steps)
      .u8(now.multiplier)
      .i16(now.power);
}

Reply collect(Player& player, Request&) {
  const auto done = std::exchange(run(player), {});
  require(done.steps > 0);
  grant(player, {Kind::skillPower, 0, done.power});
  return Reply::ok().i16(practised(player)).i32(held(player, Kind::skillPower));
}

}  // namespace

void addQiTraining(Routes& routes) {
  routes.on(207, read);
  routes.on(208, practise);
  routes.on(209, collect);
  // STEPS MULTIPLIER POWER: a run under way.
  routes.given("qi-training-run", [](Player& player, Arguments& words) {
    auto& now = run(player);
    now.steps = words.number();
    now.multiplier = words.number();
    now.power = words.number();
  });
}

}  // namespace standin
