/*
 * Finds who stands where in the lineup and which slot wears a piece. Places are plain numbers
 * whose tens choose the row, and discipleAt is the one spot that decodes them.
 */
#include "standin/state/lineup.h"

#include "standin/state/sect.h"

namespace standin {

SAVED_FIELDS(Slot, disciple, equipment, arts, qi, token)
SAVED_FIELDS(StarSlot, disciple, percent, freeStrengthenings)
SAVED_FIELDS(Lineup, slots, yang, yin, expSlotsUnlocked, expSlots)

Lineup& lineup(Player& player) { return player.section<Lineup>("lineup"); }

// One search covers all sorts of gear, so it relies on ids not being shared between sorts. Id 0
// would match an empty place.
int wearerOf(const Lineup& lineup, Id piece) {
  const auto among = [piece](const auto& places) { return std::ranges::count(places, piece) > 0; };
  for (int i = 0; i < lineupSlots; ++i) {
    const auto& slot = lineup.slots.at(i);
    if (among(slot.equipment) || among(slot.arts) || among(slot.qi) || slot.token == piece) return i;
  }
  return nobody;
}

int discipleAt(const Lineup& lineup, int place) {
  const int slot = place % 10;
  require(place >= 0 && place < 30 && slot < lineupSlots);
  if (place < 10) return lineup.slots.at(slot).disciple;
  return place < 20 ? lineup.yang.at(slot).disciple : lineup.yin.at(slot);
}

// Slot 0 opens at sect level 20, slot 6 at 50.
bool yangSlotOpen(Player& player, int slot) { return sect(player).level >= 20 + 5 * slot; }

std::vector<int> expReceivers(const Lineup& lineup) {
  std::vector<int> kinds;
  if (!lineup.expSlotsUnlocked) {
    for (const auto& slot : lineup.slots) kinds.push_back(slot.disciple);
    return kinds;
  }
  // Lineup codes count from 1 and places from 0: code 3 is place 2, while 12 is already yang slot
  // 2.
  for (const int code : lineup.expSlots) kinds.push_back(discipleAt(lineup, code < 10 ? code - 1 : code));
  return kinds;
}

}  // namespace standin
