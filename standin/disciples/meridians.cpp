// Opening acupoints and running cycles.
#include "disciples/meridians/meridians.h"

#include "disciples/meridians/meridian_table.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

// Moves a disciple along its meridians, each step costing skill power and giving a random stat.
// Steps fill acupoints, full channels make up a stage, and once the stages are done the same steps
// count cycles instead. Both modes share step; asked makes sure that a command fits the mode the
// disciple is in.
constexpr int mostCycles = 255;  // The count travels as one byte.

bool inCycles(const Meridians& at) { return at.stage >= 弟子经脉::重数; }

struct Gain {
  int stat, amount;
};

Gain step(Player& player, Disciple& one) {
  auto& at = one.meridians;
  require(at.cycles < mostCycles);
  // Priced by the position before the move.
  invest(player, one, {Kind::skillPower, 0, 弟子经脉::下一步功力({at.stage, at.channel, at.acupoints, at.cycles})});
  const int stat = dice::between(0, 9);
  // The first four stats gain 8 to 16 plus the stage, the other six 1 to 3.
  const Gain gain{stat, stat < 4 ? dice::between(8, 16) + at.stage : dice::between(1, 3)};
  at.bonus.at(gain.stat) += gain.amount;

  if (++at.acupoints < 经脉config::每脉穴位数) return gain;
  at.acupoints = 0;
  // Tested before the stage can rise, so the step that completes the last stage does not also
  // count as a cycle.
  if (inCycles(at)) {
    ++at.cycles;
  } else if (++at.channel == 经脉config::经脉数) {
    at.channel = 0;
    ++at.stage;
  }
  return gain;
}

// The head differs by mode: one byte of cycles, or stage and channel.
Reply progress(Player& player, const Meridians& at, bool cycling) {
  auto out = cycling ? Reply::ok().u8(at.cycles) : Reply::ok().u8(at.stage).u8(at.channel);
  return out.u8(at.acupoints).i32(held(player, Kind::skillPower));
}

Disciple& asked(Player& player, Request& in, bool cycling) {
  auto& one = disciple(player, in.i16());
  require(inCycles(one.meridians) == cycling);
  return one;
}

template <bool cycling>
Reply oneStep(Player& player, Request& in) {
  auto& one = asked(player, in, cycling);
  const auto gain = step(player, one);
  return progress(player, one.meridians, cycling).u8(gain.stat).i32(gain.amount);
}

template <bool cycling>
Reply allSteps(Player& player, Request& in) {
  auto& one = asked(player, in, cycling);
  Stats gained;
  // Runs at least once, since a fresh channel also starts at 0 acupoints, and stops when step
  // wraps back to 0. A run therefore ends with its channel or cycle and never carries on into the
  // other mode.
  do {
    const auto gain = step(player, one);
    gained.at(gain.stat) += gain.amount;
  } while (one.meridians.acupoints != 0);
  return progress(player, one.meridians, cycling).i32s(gained.all());
}

Reply readMeridians(Player& player, Request& in) {
  const auto& at = disciple(player, in.i16()).meridians;
  return Reply::ok().u8(at.stage).u8(at.channel).u8(at.acupoints).i32s(at.bonus.all()).u8(at.cycles);
}

}  // namespace

void addMeridians(Routes& routes) {
  routes.on(199, oneStep<false>);
  routes.on(200, allSteps<false>);
  routes.on(255, 185, oneStep<true>);
  routes.on(255, 186, allSteps<true>);
  routes.on(236, readMeridians);
  routes.given("meridians", [](Player& player, Arguments& words) {
    auto& at = disciple(player, words.number()).meridians;
    // Reads three numbers in this order; cycles and bonus keep their values.
    for (int* count : {&at.stage, &at.channel, &at.acupoints}) *count = words.number();
  });
}

}  // namespace standin
