// Changing who stands where in the lineup and the yang seven stars, and what a slot wears.
#include <algorithm>

#include "standin/battle/lineup_store.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/dice.h"
#include "standin/state/disciples.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

// Answers the requests that move disciples between places and gear between slots. A place holds a
// disciple's kind or a piece's id, and 0 means empty. Both ways of joining go through
// freeDisciple, so that a disciple does not stand in two places, and everything put on goes
// through wear, so that a piece is not worn twice. Handlers read the request field by field, so
// the order of the reads is part of the protocol.
constexpr int changeableArts = 3;
constexpr int secludedArt = 2;
constexpr int starToken = 61;
constexpr int highestPercent = 50;

Slot& slotOf(Player& player, Request& in) { return lineup(player).slots.at(in.index(lineupSlots)); }

bool thirdArtOpen(Player& player, const Slot& slot) { return disciple(player, slot.disciple).seclusion >= 3; }

// Refuses a disciple that the player lacks, or that has a place already.
int freeDisciple(Player& player, Request& in) {
  const int kind = disciple(player, in.i16()).kind;
  // Each of the three rows is searched through an offset added to the slot, so slot 4 of the
  // second row is asked for as 14.
  for (const int row : {0, 10, 20}) {
    for (int slot = 0; slot < lineupSlots; ++slot) require(discipleAt(lineup(player), row + slot) != kind);
  }
  return kind;
}

Reply join(Player& player, Request& in) {
  const int kind = freeDisciple(player, in);
  auto& slot = lineup(player).slots.at(in.index(fightingSlots));
  slot.disciple = kind;
  // The newcomer takes over what the slot wears, so a third art must come off if this disciple has
  // not opened it. The check reads slot.disciple, which is why that is set first.
  if (!thirdArtOpen(player, slot)) slot.arts.at(secludedArt) = 0;
  return Reply::ok().i16(kind).i64(slot.arts.at(0)).i64(slot.arts.at(1)).i64(slot.arts.at(2));
}

Reply leave(Player& player, Request& in) {
  // Resets the whole slot, so its equipment, arts and qi come off along with the disciple.
  slotOf(player, in) = {};
  return Reply::ok();
}

Reply arrange(Player& player, Request& in) {
  // The moves read from a copy, because a slot may be overwritten before its own turn to move
  // comes.
  const auto before = lineup(player).slots;
  std::set<int> taken;
  for (int from = 0; from < fightingSlots; ++from) {
    const int to = in.index(fightingSlots);
    // No target may come twice, so with one target for each slot nobody is lost or doubled. A
    // request that starts 1, 0 swaps the first two slots with all they wear.
    require(taken.insert(to).second);
    lineup(player).slots.at(to) = before.at(from);
  }
  return lineupReply(player);
}

Reply joinYang(Player& player, Request& in) {
  const int kind = freeDisciple(player, in);
  const int slot = in.index(lineupSlots);
  require(yangSlotOpen(player, slot));
  // Only the disciple changes; the slot keeps its percentage.
  lineup(player).yang.at(slot).disciple = kind;
  return yangReply(player);
}

Reply strengthenYang(Player& player, Request& in) {
  auto& slot = lineup(player).yang.at(in.index(lineupSlots));
  // Checked before the token is spent, so a slot already at the highest percentage costs nothing.
  require(slot.disciple != 0 && slot.percent < highestPercent);
  spend(player, item(starToken));
  // The last throw may be cut short: 49 plus 3 gives 50.
  slot.percent = std::min(slot.percent + dice::between(1, 3), highestPercent);
  return yangReply(player);
}

// The day's free strengthening comes with an advertisement, and its throw may also lower the slot.
Reply strengthenYangByAdvert(Player& player, const Advert& advert) {
  auto& yang = lineup(player).yang;
  // The slot number arrives with the advertisement and not through in.index, so its range is
  // checked here.
  require(advert.first >= 0 && advert.first < std::ssize(yang));
  auto& slot = yang.at(advert.first);
  require(slot.disciple != 0 && slot.percent < highestPercent && slot.freeStrengthenings < 1);
  ++slot.freeStrengthenings;
  // A throw of -1 takes 20 down to 19 but leaves 1 at 1.
  slot.percent = std::clamp(slot.percent + dice::between(-1, 3), 1, highestPercent);
  auto out = yangReply(player);
  out.u8(sect(player).vip);
  return out.u8(grantAdPoints(player));
}

// Takes the piece from whichever slot wears it, and puts it in that place.
Reply wear(Player& player, const Slot& wearer, Id& place, Id piece) {
  require(wearer.disciple != 0);
  // The clearing must come before the piece is placed. place refers into one of these same slots,
  // so the other order would wipe the piece just put on. Whatever was worn in that place before is
  // simply no longer referred to.
  for (auto& slot : lineup(player).slots) {
    std::ranges::replace(slot.equipment, piece, 0);
    std::ranges::replace(slot.arts, piece, 0);
    std::ranges::replace(slot.qi, piece, 0);
  }
  place = piece;
  return Reply::ok();
}

Reply wearEquipment(Player& player, Request& in) {
  auto& slot = slotOf(player, in);
  const auto& piece = byId(equipment(player), in.i64());
  // The piece's own type decides its place, so the request carries none.
  return wear(player, slot, slot.equipment.at(equipmentValues(piece.kind).type), piece.id);
}

Reply wearArt(Player& player, Request& in) {
  auto& slot = slotOf(player, in);
  const auto& art = byId(arts(player), in.i64());
  const int place = in.index(changeableArts);
  // The third place needs the same seclusion that join asks for.
  require(place != secludedArt || thirdArtOpen(player, slot));
  return wear(player, slot, slot.arts.at(place), art.id);
}

Reply wearQi(Player& player, Request& in) {
  const auto& one = byId(qi(player), in.i64());
  // An empty Slot is built just to learn how many qi places there are. Unlike the other two wear
  // requests, this one names the slot last.
  const int place = in.index(std::ssize(Slot().qi));
  auto& slot = slotOf(player, in);
  return wear(player, slot, slot.qi.at(place), one.id);
}

template <auto places>
Reply takeOff(Player& player, Request& in) {
  // The member pointer picks the array, so one handler serves equipment, arts and qi.
  auto& worn = slotOf(player, in).*places;
  // Empties the place and looks at what was there in one step; a place that was already empty is
  // refused.
  require(std::exchange(worn.at(in.index(std::ssize(worn))), 0) != 0);
  return Reply::ok();
}

}  // namespace

void addLineupChanges(Routes& routes) {
  routes.on(139, [](Player& player, Request& in) {
    require(in.size() == 13);  // The longer frame puts a first-generation manual on an art, and none are kept here.
    return join(player, in);
  });
  routes.on(103, 38, leave);
  routes.on(103, 36, arrange);
  routes.on(198, joinYang);
  routes.on(255, 101, strengthenYang);
  routes.advert(11, strengthenYangByAdvert);
  routes.on(195, wearEquipment);
  routes.on(196, wearArt);
  routes.on(255, 28, wearQi);
  routes.on(103, 48, takeOff<&Slot::equipment>);
  routes.on(255, 67, takeOff<&Slot::arts>);
  routes.on(255, 29, takeOff<&Slot::qi>);
  routes.given("yang-percent", [](Player& player, Arguments& words) {
    auto& slot = lineup(player).yang.at(words.number());
    slot.percent = words.number();
  });
}

}  // namespace standin
