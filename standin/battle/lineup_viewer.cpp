// A sect's lineup as others see it: an invented sect's by its id or its rank, and the player's own by its id.
#include "data/bond_table.h"
#include "standin/server/routes.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"
#include "standin/state/panel.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// A piece of kind 0 is an empty place.
struct SlotView {
  Disciple disciple{};
  Stats panel{};
  // One flag for each bond place of the disciple, in the order in which the bond table numbers
  // them.
  std::array<bool, 7> bonds{};
  std::array<Equipment, 3> equipment{};
  std::array<Art, 3> arts{};
  std::array<Qi, 8> qi{};
};

struct LineupView {
  std::array<SlotView, fightingSlots> slots{};
  std::array<int, 7> yang{}, yin{};
  Stats yangBonus{};
  int momentum = 0;
};

// An empty slot is written as its kind alone. For the others the order and width of the fields are
// the wire format, so a new field can't be slipped in between.
void write(Reply& out, const SlotView& slot) {
  const auto& one = slot.disciple;
  const auto& panel = slot.panel;
  out.i16(one.kind);
  if (one.kind == 0) return;
  out.i16(one.level).i32(one.exp).i16(one.breakthroughs).i16(one.talentLevel).u8(one.meridians.stage);
  out.i32s(panel.primaries()).i32(panel.crit).i32(panel.critResist).i32(panel.hit).i32(panel.dodge);
  out.i32(panel.guardBreak).i32(panel.block).u8s(slot.bonds);
  for (const auto& piece : slot.equipment) {
    out.i16(piece.kind).i16(piece.level).i16(piece.advance).i16(piece.refineLevel);
    // A piece shows one value, the primary that its type selects. An empty place sends 0 without
    // asking the table, which is looked up by kind.
    out.i32(piece.kind == 0 ? 0 : statsOf(piece).primary(equipmentValues(piece.kind).type));
  }
  for (const auto& art : slot.arts) out.i16(art.kind).i16(art.level).i16(art.refineLevel);
  // The qi go out as three columns, first the kinds, then the levels, then the advances, unlike
  // the equipment and arts, which go piece by piece.
  for (const auto& qi : slot.qi) out.i16(qi.kind);
  for (const auto& qi : slot.qi) out.i16(qi.level);
  for (const auto& qi : slot.qi) out.u8(qi.advance);
  out.u8(one.awakening);
}

// The places hold ids of the player's own pieces, and 0 is an empty place. Such a place keeps its
// default piece, whose kind 0 tells write that nothing is worn there.
void copyWorn(auto& shown, const auto& places, auto& pieces) {
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (places.at(i) != 0) shown.at(i) = byId(pieces, places.at(i));
  }
}

LineupView ownView(Player& player) {
  LineupView view{.yangBonus = yangBonus(player), .momentum = momentum(player)};
  const auto& own = lineup(player);
  for (int i = 0; i < fightingSlots; ++i) {
    const auto& worn = own.slots.at(i);
    // A skipped slot stays at its defaults, so its position in the lineup is kept and it goes out
    // as kind 0.
    if (worn.disciple == 0) continue;
    auto& slot = view.slots.at(i);
    slot = {disciple(player, worn.disciple), panelOf(player, i), activeBonds(player, worn.disciple)};
    copyWorn(slot.equipment, worn.equipment, equipment(player));
    copyWorn(slot.arts, worn.arts, arts(player));
    copyWorn(slot.qi, worn.qi, qi(player));
  }
  // Only the disciple of each star slot is copied. Its percent and strengthenings are not shown to
  // others.
  std::ranges::transform(own.yang, view.yang.begin(), &StarSlot::disciple);
  view.yin = own.yin;
  return view;
}

// An invented disciple wears what its bonds ask for. The gear is for show: the panel is what it fights with.
void dress(SlotView& slot, int level) {
  using enum GameConfig::缘分激活类型;
  for (int place = 0, arts = 0; place < std::ssize(slot.bonds); ++place) {
    // The table is keyed by the kind followed by the bond's number counted from 1, so the first
    // bond of kind 1015 is found under "10151".
    const auto found = GameConfig::缘分config.find(std::to_string(slot.disciple.kind * 10 + place + 1));
    // A bond that needs disciples to stand in the lineup together can't be met by gear, so it
    // stays inactive here, as does a place with no row.
    if (found == GameConfig::缘分config.end() || found->second.解锁类型 == 齐上阵) continue;
    const int kind = found->second.ID.at(0);
    if (found->second.解锁类型 == 武功) {
      if (!isArtKind(kind) || arts == std::ssize(slot.arts)) continue;
      // Arts fill their places in the order of the bonds, and a bond that finds all three taken
      // stays inactive. At level 40 an art gets level 21 and refinement 4.
      slot.arts.at(arts++) = {.kind = kind, .level = level / 2 + 1, .refineLevel = level / 10};
    } else {
      // The type of a piece decides its place, so the first bond to ask for a type wins and a
      // later one for the same type stays inactive.
      if (!isEquipmentKind(kind) || slot.equipment.at(equipmentValues(kind).type).kind != 0) continue;
      slot.equipment.at(equipmentValues(kind).type) = {.kind = kind, .level = level};
    }
    slot.bonds.at(place) = true;
  }
  constexpr int firstPurpleQi = 28;
  // One qi for every twelve levels, up to the eight places, which are full from level 96. At level
  // 60 there are five, of kinds 28 to 32, with advance 1.
  for (int i = 0; i < std::min(level / 12, 8); ++i) slot.qi.at(i) = {.kind = firstPurpleQi + i, .advance = level / 40};
}

SlotView rivalSlot(const Fighter& fighter, int level) {
  SlotView slot{.panel = fighter.stats};
  slot.disciple.kind = fighter.kind;
  slot.disciple.level = level;
  // The factor runs from 1/9 to 7/9 by kind, so the experience shown stays short of what the level
  // needs. Kind 1015 divides by 7 and gets 1/9.
  slot.disciple.exp = expToPass(fighter.kind, level) * (fighter.kind % 7 + 1) / 9;
  slot.disciple.breakthroughs = level / 15;
  slot.disciple.talentLevel = fighter.talentLevel;
  slot.disciple.meridians.stage = level / 20;
  dress(slot, level);
  return slot;
}

// A pair of stars opens every twenty levels, and is held by lesser disciples.
void fillStars(LineupView& view, const Rival& rival) {
  std::vector<int> lesser;
  for (int kind = 3000; kind < 4000; ++kind) {
    if (isDiscipleKind(kind)) lesser.push_back(kind);
  }
  // There are seven pairs of places, so the level has to stay below 160: an eighth pair would make
  // at() throw.
  for (int i = 0; i < rival.level / 20; ++i) {
    // Rank 5 gets the lesser disciples at positions 5 and 6 for its first pair, then 7 and 8. The
    // remainder wraps round at the end of the list, so neighbouring ranks differ.
    view.yang.at(i) = lesser.at((rival.rank + 2 * i) % lesser.size());
    view.yin.at(i) = lesser.at((rival.rank + 2 * i + 1) % lesser.size());
    // Each yang star adds a tenth of one primary of its disciple, taking the four in turn, so the
    // fifth star adds to the first primary again.
    view.yangBonus.primary(i % 4) += monster(view.yang.at(i), rival.level).stats.primary(i % 4) / 10;
  }
}

LineupView rivalView(const Rival& rival) {
  const auto team = teamOf(rival);
  LineupView view{.momentum = team.momentum};
  // Fighters take the slots from the front, and the slots left over stay empty.
  for (int i = 0; const auto& fighter : team.fighters) view.slots.at(i++) = rivalSlot(fighter, rival.level);
  fillStars(view, rival);
  return view;
}

Reply viewLineup(Player& player, Request& in) {
  const Id id = in.i64();
  const bool byRank = in.u8() == 1;
  const int rank = in.i16();
  // The player's own id is checked first and wins over the rank flag. Both the id and the rank are
  // read from the request in either case, which keeps the reads in step with its layout.
  const auto view = id == player.id() ? ownView(player) : rivalView(byRank ? rivalAtRank(rank) : rival(id));

  auto out = Reply::ok();
  for (const auto& slot : view.slots) write(out, slot);
  return out.i16s(view.yang).i32s(view.yangBonus.primaries()).i32(view.momentum).i16s(view.yin);
}

}  // namespace

void addLineupViewer(Routes& routes) { routes.on(255, 62, viewLineup); }

}  // namespace standin
