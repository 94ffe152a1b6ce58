// Reading the owned arts and their value rows.
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

// Lists the owned arts, the art kinds in the codex and the value rows of a kind, and gives the
// veteran player a starting set. An art does not record who wears it, so the list finds the wearer
// in the lineup and then the place among that wearer's arts. An unworn art reports place 0, the
// same as a first place, and only the wearer tells the two apart.
int placeOnWearer(const Lineup& own, int wearer, Id art) {
  if (wearer == nobody) return 0;
  const auto& places = own.slots.at(wearer).arts;
  return static_cast<int>(std::ranges::find(places, art) - places.begin());
}

Reply readList(Player& player, Request& in) {
  return page(arts(player), in.i32(), [&](Reply& out, const Art& art) {
    const int wearer = wearerOf(lineup(player), art.id);
    out.i16(art.kind).i64(art.id).u8(wearer).u8(placeOnWearer(lineup(player), wearer, art.id));
    out.i16(art.level).i16(art.refineLevel).i16(art.advance).i32(art.exp);
  });
}

Reply readObtained(Player& player, Request&) {
  const auto& kinds = codex(player).arts;
  return Reply::ok().i16(std::ssize(kinds)).i16s(kinds);
}

Reply readValues(Player&, Request& in) {
  const int kind = in.i16();
  require(isArtKind(kind));
  const auto values = artValues(kind);
  auto out = Reply::ok().i16(kind);
  for (const auto& line : {values.base, values.panel, values.secondary}) {
    out.u8(line.type).i32(line.initial).i32(line.perStep);
  }
  // The share row goes out as floats, unlike the three integer rows before it.
  return out.u8(values.share.type).f32(values.share.initial).f32(values.share.perStep);
}

void seedVeteran(Player& player) {
  constexpr int worn[fightingSlots][2] = {{17, 3}, {7, 22}, {1, 25}, {5, 28}, {4, 21}, {11, 23}};
  for (int slot = 0; slot < fightingSlots; ++slot) {
    int place = 0;
    for (const int kind : worn[slot]) {
      auto& art = addArt(player, kind);
      // Slot 0 gets levels 9 and 7 with refinement 3 and 0, slot 5 gets levels 4 and 2 with no
      // refinement.
      art.level = 9 - slot - 2 * place;
      art.refineLevel = place == 0 ? (6 - slot) / 2 : 0;
      lineup(player).slots.at(slot).arts.at(place++) = art.id;
    }
  }
  for (const int kind : {2, 8, 9, 24, 26}) addArt(player, kind).level = 2 + kind % 3;
  // 27 and 30 stand here twice to give the player duplicates.
  for (const int kind : {6, 13, 14, 22, 27, 27, 29, 30, 30, 31, 32, 33, 34, 35, 36, 37}) addArt(player, kind);
}

}  // namespace

void addArtStore(Routes& routes) {
  routes.on(188, readList);
  routes.on(255, 59, readObtained);
  routes.on(255, 82, readValues);
  routes.veteran(seedVeteran);
  routes.given("art", givenPieces<addArt>);
}

}  // namespace standin
