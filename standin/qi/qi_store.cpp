// The owned qi with their locks and advances, and the fragments that compose more.
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

// The wearer isn't stored with the qi but looked up in the lineup for each piece, so the lineup
// stays the one record of who wears what.
Reply readList(Player& player, Request& in) {
  return page(qi(player), in.i32(), [&](Reply& out, const Qi& one) {
    out.i64(one.id).u8(one.kind).u8(one.level).u8(wearerOf(lineup(player), one.id));
  });
}

Reply readLocks(Player& player, Request& in) {
  return page(
      qi(player), in.i32(), [](Reply& out, const Qi& one) { out.i64(one.id).u8(one.locked); }, 20);
}

Reply readAdvances(Player& player, Request& in) {
  return page(
      qi(player), in.i32(), [](Reply& out, const Qi& one) { out.i64(one.id).u8(one.advance); }, 20);
}

Reply readFragments(Player& player, Request& in) {
  const auto writeStack = [](Reply& out, const Reward& stack) { out.i16(stack.id).i32(stack.count); };
  return page(allHeld(player, Kind::qiFragment), in.i32(), writeStack, 5);
}

Reply readWorn(Player& player, Request& in) {
  return Reply::ok().i64s(lineup(player).slots.at(in.index(lineupSlots)).qi);
}

// Sets the lock from the byte instead of flipping it: 0 locks, and any other value unlocks.
// Sending the same request twice therefore gives the same state, which the reply reports.
Reply toggleLock(Player& player, Request& in) {
  auto& one = byId(qi(player), in.i64());
  one.locked = in.u8() == 0;
  return Reply::ok().i64(one.id).u8(one.locked);
}

// Fragments and qi share one numbering, so the kind that is paid for is also the kind that is
// added.
Reply compose(Player& player, Request& in) {
  constexpr int fragmentsNeeded = 90;
  const int kind = in.i16();
  spend(player, {Kind::qiFragment, kind, fragmentsNeeded});
  addQi(player, kind);
  return Reply::ok();
}

// Two worn qi for each fighting slot, then loose ones and fragments that give the other requests
// of the qi screens something to work on.
void seedVeteran(Player& player) {
  constexpr int worn[fightingSlots][2] = {{60, 34}, {45, 28}, {31, 33}, {55, 36}, {21, 18}, {29, 20}};
  for (int slot = 0; slot < fightingSlots; ++slot) {
    int place = 0;
    for (const int kind : worn[slot]) {
      auto& one = addQi(player, kind);
      // Levels fall from slot to slot and within a slot. Integer division pairs the slots: slots 0
      // and 1 get levels 6 and 5, slots 4 and 5 get 4 and 3.
      one.level = 6 - slot / 2 - place;
      // The place moves on only here, after the level above has used it.
      lineup(player).slots.at(slot).qi.at(place++) = one.id;
    }
  }
  // One locked qi and one advanced qi, so that readLocks and readAdvances have a value to show
  // besides the usual one.
  addQi(player, 49).locked = true;
  addQi(player, 51).advance = 1;
  // Kind 43 is the only one owned more than once, which advancing needs, as it uses up a twin of
  // the same kind.
  for (const int kind : {43, 43, 43, 47, 73, 30, 32, 38, 40, 19, 22, 24, 26, 8, 9, 10, 11, 12, 14, 17})
    addQi(player, kind);
  // With 90 needed, kinds 43 and 50 can be composed, leaving 6 and 0 fragments; the others fall
  // short.
  const std::map<int, int> fragments = {{43, 96}, {45, 60}, {48, 34}, {50, 90}, {55, 12}, {61, 45}, {67, 8}, {72, 71}};
  for (const auto& [kind, count] : fragments) grant(player, {Kind::qiFragment, kind, count});
}

}  // namespace

void addQiStore(Routes& routes) {
  routes.on(255, 25, readList);
  routes.on(255, 27, readWorn);
  routes.on(255, 113, readLocks);
  routes.on(255, 114, toggleLock);
  routes.on(255, 189, readAdvances);
  routes.on(255, 208, readFragments);
  routes.on(255, 209, compose);
  routes.veteran(seedVeteran);
  routes.given("qi", givenPieces<addQi>);
}

}  // namespace standin
