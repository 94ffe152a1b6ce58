// Cultivation and martial study, which share command 142.
#include <cmath>

#include "standin/activities/daily_tasks.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"

namespace standin {
namespace {

// Trains disciples in two ways. Cultivation spends pills on a roll that waits in the disciple
// until settleRoll accepts or drops it; study feeds souls or essence into a study level, from
// which addStudyExp works out a stat bonus. Command 142 serves both, and rollOrStudy tells them
// apart by the size of the frame.
constexpr int pill = 3, pillsForARoll = 5;
constexpr int essence = 58, essenceExp = 60;
constexpr std::size_t rollFrameSize = 13, studyFrameSize = 15;

Reply readRoll(Player& player, Request& in) {
  const auto& one = disciple(player, in.i16());
  require(one.roll.waiting);
  return Reply::ok().i16(one.kind).u8(one.roll.rising).u8(one.roll.falling).u8(one.roll.moved).u8(one.roll.gained);
}

// Both amounts stay below 256, because the waiting roll is read back in single bytes.
Reply roll(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  const int times = in.u8();
  require(times == 1 || times == 10 || times == 100);
  invest(player, one, item(pill, times * pillsForARoll));
  countTask(player, Task::cultivateDisciple, times);

  const int rising = dice::between(0, 3);
  // An offset of 1 to 3 modulo 4 can never land on the rising stat: rising 3 with offset 2 gives
  // 1.
  const int falling = (rising + dice::between(1, 3)) % 4;
  // Leaves at least 1 in the falling stat, and moves nothing if it has no more than that.
  const int spare = std::max(0, static_cast<int>(baseValues(one).at(falling)) - 1);
  const int moved = std::min(spare, dice::between(times, 2 * times));
  // Limited by the potential left, since settling takes this amount from it.
  const int gained = std::min(one.potential, dice::between(times, 2 * times));
  // Replaces any roll still waiting.
  one.roll = {true, rising, falling, moved, gained};
  return Reply::ok().i16(one.kind).u8(rising).u8(falling).i16(moved).i16(gained).i32(held(player, Kind::item, pill));
}

Reply settleRoll(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  // Cleared before the answer is read, so a roll settles once whether it is accepted or dropped.
  const auto settled = std::exchange(one.roll, {});
  require(settled.waiting);
  if (in.u8() == 0) return Reply::ok();

  // With 12 moved and 9 gained, the rising stat gets 21, the falling one loses 12 and potential
  // loses 9.
  one.cultivated.primary(settled.rising) += settled.moved + settled.gained;
  one.cultivated.primary(settled.falling) -= settled.moved;
  one.potential -= settled.gained;
  auto out = Reply::ok().i16(one.kind);
  for (const float value : baseValues(one)) out.i32(static_cast<int>(value));
  return out.i32(one.potential);
}

// A level of study is worth a level of growth, so the client's caps are all reached at this level.
int highestStudyLevel(const Disciple& one) {
  constexpr std::array levels{0, 20, 60, 100, 140, 200, 300};
  return levels.at(std::min(one.breakthroughs, 6));
}

void addStudyExp(Disciple& one, int exp) {
  one.studyExp += exp;
  // Leaving level n costs n + 10. From level 0, 60 experience pays 10, 11, 12, 13 and 14 and ends
  // exactly at level 5.
  while (one.studyLevel < highestStudyLevel(one) && one.studyExp >= one.studyLevel + 10) {
    one.studyExp -= one.studyLevel + 10;
    ++one.studyLevel;
  }
  // Matters only at the highest level, where the loop stops early: the leftover is held at one
  // full bar.
  one.studyExp = std::min(one.studyExp, one.studyLevel + 10);
  for (int type = 0; type < 4; ++type) {
    const float bonus = growthOf(one.kind).perLevel.at(type) * 20 * (static_cast<float>(one.studyLevel) / 20);
    // Set from the level rather than added to, so repeated calls do not pile up.
    one.studyBonus.primary(type) = static_cast<int>(std::ceil(bonus));
  }
}

// Souls beyond the cap are left to the player. Those fed come back from a reset as essence.
Reply study(Player& player, Disciple& one, int food, int count) {
  require(food == essence || (isDiscipleKind(food) && discipleGrade(food) < 2));
  require(count >= 1 && count <= 999 && one.studyLevel < highestStudyLevel(one));
  const Reward portion{food == essence ? Kind::item : Kind::souls, food, 1};
  // Essence and grade 0 souls give 60, grade 1 souls 20.
  const int exp = food == essence || discipleGrade(food) == 0 ? essenceExp : essenceExp / 3;

  int fed = 0;
  for (; fed < count && one.studyLevel < highestStudyLevel(one); ++fed) {
    spend(player, portion);
    addStudyExp(one, exp);
  }
  // Rounded down: five grade 1 souls make 5 * 20 / 60 = 1 essence.
  noteInvestment(one, item(essence, fed * exp / essenceExp));

  const auto& bonus = one.studyBonus;
  auto out = Reply::ok().i16(one.studyLevel).i16(one.studyExp);
  return out.i32s(std::array{bonus.health, bonus.attack, bonus.defence, bonus.power})
      .i32(held(player, portion.kind, food));
}

Reply rollOrStudy(Player& player, Request& in) {
  if (in.size() == rollFrameSize) return roll(player, in);
  require(in.size() == studyFrameSize);  // The others are about first-generation manuals, and none are kept here.
  auto& one = disciple(player, in.i16());
  return study(player, one, in.i16(), 1);
}

Reply studyMany(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  // Read ahead of the call, because C++ leaves the order of evaluating arguments open and the food
  // comes before the count.
  const int food = in.i16();
  return study(player, one, food, in.i32());
}

}  // namespace

void addTraining(Routes& routes) {
  routes.on(141, readRoll);
  routes.on(142, rollOrStudy);
  routes.on(143, settleRoll);
  routes.on(180, studyMany);
}

}  // namespace standin
