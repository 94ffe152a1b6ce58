// Reading the lineup, its panel values, the seven-star rows and the experience slots.
#include "standin/battle/lineup_store.h"

#include <numeric>

#include "standin/server/routes.h"
#include "standin/state/lineup.h"
#include "standin/state/panel.h"

namespace standin {
namespace {

// An empty slot sends its kind 0 and nothing after it, so a reader has to look at the kind before
// it expects panel values.
Reply readPanels(Player& player, Request&) {
  auto out = Reply::ok();
  for (int slot = 0; slot < fightingSlots; ++slot) {
    const int kind = lineup(player).slots.at(slot).disciple;
    out.i16(kind);
    if (kind != 0) out.i32s(panelOf(player, slot).all());
  }
  return out;
}

Reply readYin(Player& player, Request&) { return Reply::ok().i16s(lineup(player).yin); }

Reply readExpSlots(Player& player, Request&) {
  return Reply::ok().u8(lineup(player).expSlotsUnlocked).u8s(lineup(player).expSlots);
}

void seedVeteran(Player& player) {
  auto& own = lineup(player);
  for (int slot = 0; const int kind : {1015, 1032, 1007, 1006, 1000, 1036}) own.slots.at(slot++).disciple = kind;
  for (int slot = 0; const int kind : {1001, 2015, 2036}) own.yang.at(slot++).disciple = kind;
}

// Kind 0 empties the slot, and takes its gear off.
void givenLineup(Player& player, Arguments& words) {
  // The slot is read before the kind, and at() throws for a slot outside the lineup.
  auto& slot = lineup(player).slots.at(words.number());
  const int kind = words.number();
  if (kind == 0) slot = {};
  else slot.disciple = addDisciple(player, kind).kind;
}

}  // namespace

// The disciples of all slots go out first and the gear follows in a second pass, so merging the
// two loops would change the layout of the reply.
Reply lineupReply(Player& player) {
  auto out = Reply::ok();
  for (const auto& slot : lineup(player).slots) out.i16(slot.disciple);
  for (const auto& slot : lineup(player).slots) out.i64s(slot.equipment).i64s(slot.arts).i64(slot.token);
  return out;
}

Reply yangReply(Player& player) {
  const auto& yang = lineup(player).yang;
  auto out = Reply::ok();
  for (int slot = 0; slot < std::ssize(yang); ++slot) {
    const int kind = yang.at(slot).disciple;
    // An empty star slot sends nobody if it is open and 0 if it is still closed. A filled one
    // sends its disciple's kind.
    out.i16(kind == 0 && yangSlotOpen(player, slot) ? nobody : kind);
  }
  out.i32s(yangBonus(player).primaries());
  for (int slot = 0; slot < std::ssize(yang); ++slot) {
    const auto bonus = yangBonus(player, slot).primaries();
    // The total above is split by primary value, while here each star slot sends one number, the
    // sum of its own primaries: 10, 20, 5 and 5 go out as 40.
    out.i32(std::reduce(bonus.begin(), bonus.end()));
  }
  for (const auto& slot : yang) out.u8(slot.percent);
  for (const auto& slot : yang) out.u8(slot.freeStrengthenings);
  return out;
}

void addLineupStore(Routes& routes) {
  routes.on(140, [](Player& player, Request&) { return lineupReply(player); });
  routes.on(238, readPanels);
  routes.on(197, [](Player& player, Request&) { return yangReply(player); });
  routes.on(255, 174, readYin);
  routes.on(255, 129, readExpSlots);
  routes.veteran(seedVeteran);
  // Only the free count starts over on a new day. The disciples and their percents stay.
  routes.newDay([](Player& player) {
    for (auto& slot : lineup(player).yang) slot.freeStrengthenings = 0;
  });
  routes.given("lineup", givenLineup);
}

}  // namespace standin
