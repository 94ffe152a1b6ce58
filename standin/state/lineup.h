// Who fights, who supports, and what each lineup slot wears. Gear belongs to the slot, not to the disciple.
#pragma once

#include "standin/server/player.h"

namespace standin {

constexpr int lineupSlots = 7;
constexpr int fightingSlots = 6;
constexpr int nobody = 44;  // on the wire: the wearer of an unworn piece, and an open but empty seven-star slot

// Everywhere here 0 is an empty place.
struct Slot {
  int disciple = 0;
  std::array<Id, 3> equipment{};  // weapon, clothes, ornament
  std::array<Id, 4> arts{};
  std::array<Id, 8> qi{};
  Id token = 0;
};

struct StarSlot {
  int disciple = 0;
  int percent = 10;            // how much of the disciple's value the lineup gains
  int freeStrengthenings = 0;  // used today
};

struct Lineup {
  std::array<Slot, lineupSlots> slots{};
  std::array<StarSlot, 7> yang{};
  std::array<int, 7> yin{};
  bool expSlotsUnlocked = false;
  std::array<int, 6> expSlots{1, 2, 3, 4, 5, 6};  // 1 to 7: a lineup slot; 10 to 16: a yang slot
};

Lineup& lineup(Player& player);

// The slot that wears a piece of equipment, an art, a qi or a token, or `nobody`.
int wearerOf(const Lineup& lineup, Id piece);

// By the client's place code: 0 to 6 a lineup slot, 10 to 16 a yang slot, 20 to 26 a yin slot.
int discipleAt(const Lineup& lineup, int place);

bool yangSlotOpen(Player& player, int slot);

// The disciples that battle experience goes to, in the order that the client expects; 0 for an empty place.
std::vector<int> expReceivers(const Lineup& lineup);

}  // namespace standin
