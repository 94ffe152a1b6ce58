// Reading the owned equipment, its fragments and its value rows.
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

// Answers requests for the owned equipment, fragments, obtained kinds and value rows, and prepares
// players with gear or without any. The list takes each wearer from the lineup, since a piece does
// not store it. Seeding and clearing therefore have to keep two places in step: the equipment
// itself and the ids in the lineup slots.
Reply readList(Player& player, Request& in) {
  return page(equipment(player), in.i32(), [&](Reply& out, const Equipment& piece) {
    out.i16(piece.kind).i64(piece.id).u8(wearerOf(lineup(player), piece.id));
    out.i16(piece.level).i16(piece.refineLevel).i32(piece.refineExp).i16(piece.advance);
    // All the percentages go out first and the affix pairs follow in a second pass, so the two
    // loops cannot be merged without changing the reply.
    for (const auto& recast : piece.recasts) out.i16(recast.percent);
    for (const auto& recast : piece.recasts) out.u8(recast.affix).u8(recast.affixQuality);
  });
}

Reply readFragments(Player& player, Request&) {
  const auto fragments = allHeld(player, Kind::equipmentFragment);
  return Reply::ok().i32(std::ssize(fragments)).stacks(fragments);
}

// Every piece has an id of its own from the start, so none is ever listed as blank.
Reply readBlankPieces(Player&, Request&) { return Reply::ok().i32(0); }

Reply readObtained(Player& player, Request&) {
  const auto& kinds = codex(player).equipment;
  return Reply::ok().i16(std::ssize(kinds)).i16s(kinds);
}

Reply readValues(Player&, Request& in) {
  const int kind = in.i16();
  // Checked before the value row of the kind is looked up.
  require(isEquipmentKind(kind));
  const auto values = equipmentValues(kind);
  return Reply::ok().i16(kind).i32(values.initial).i32(values.perLevel);
}

void seedVeteran(Player& player) {
  constexpr int worn[fightingSlots][3] = {{1010, 1203, 1501}, {1000, 1201, 1500}, {1009, 1206, 1502},
                                          {2002, 1207, 1503}, {1014, 2200, 2509}, {1004, 2202, 1504}};
  for (int slot = 0; slot < fightingSlots; ++slot) {
    for (const int kind : worn[slot]) {
      auto& piece = addEquipment(player, kind);
      // Levels fall from 60 in slot 0 to 35 in slot 5, and refinement runs 2, 2, 1, 1, 0, 0.
      piece.level = 60 - 5 * slot;
      piece.refineLevel = (5 - slot) / 2;
      // The place comes from the type in the value row, not from the column in the table above.
      lineup(player).slots.at(slot).equipment.at(equipmentValues(kind).type) = piece.id;
    }
  }
  // The level varies with the kind: 1017 gives 5 + 17 = 22, 2500 gives 5.
  for (const int kind : {1017, 1022, 1205, 1507, 2001, 2003, 2204, 2500})
    addEquipment(player, kind).level = 5 + kind % 20;
  for (const int kind : {1010, 1010, 1203, 1013, 1208, 1511, 2000, 2000, 2005, 2201, 2203, 2205, 2502,
                         2505, 2511, 3000, 3001, 3003, 3003, 3007, 3200, 3204, 3205, 3500, 3501, 3503}) {
    addEquipment(player, kind);
  }
  const std::map<int, int> fragments = {{1002, 95}, {1011, 42}, {1202, 18}, {1505, 66}, {2004, 48},
                                        {2006, 12}, {2204, 80}, {2510, 31}, {3002, 25}, {3206, 7}};
  for (const auto& [kind, count] : fragments) grant(player, {Kind::equipmentFragment, kind, count});
}

void dropEquipmentAndArts(Player& player, Arguments&) {
  equipment(player).clear();
  arts(player).clear();
  // The slots hold ids only, so they are emptied too, or they would name gear that no longer
  // exists.
  for (auto& slot : lineup(player).slots) {
    slot.equipment = {};
    slot.arts = {};
  }
}

}  // namespace

void addEquipmentStore(Routes& routes) {
  routes.on(148, readList);
  routes.on(186, readFragments);
  routes.on(147, readBlankPieces);
  routes.on(255, 58, readObtained);
  routes.on(255, 81, readValues);
  routes.veteran(seedVeteran);
  routes.given("no-gear", dropEquipmentAndArts);
  routes.given("equipment", givenPieces<addEquipment>);
}

}  // namespace standin
