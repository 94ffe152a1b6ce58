/*
 * Keeps the lists of single pieces and makes new ones, each with an id of its own. Every add
 * function checks its numbers first, then changes the player's data, so a refused piece leaves no
 * trace. Equipment and arts also enter the codex, which nothing here takes them out of again.
 */
#include "standin/state/gear.h"

#include "standin/state/kinds.h"
#include "standin/state/sect.h"

namespace standin {

SAVED_FIELDS(Recast, percent, affix, affixQuality)
SAVED_FIELDS(Equipment, id, kind, level, refineLevel, refineExp, advance, recasts)
SAVED_FIELDS(Art, id, kind, level, exp, refineLevel, advance, manuals)
SAVED_FIELDS(Manual, id, artKind, quality, bonusKind, advance)
SAVED_FIELDS(Qi, id, kind, level, advance, locked)
SAVED_FIELDS(Codex, equipment, arts)

namespace {

// A piece of a kind that the client lacks would break its lists for good.
void checkKind(bool known, int kind) {
  // The number shown is the one that failed, so for a manual it may be a quality or a bonus kind.
  if (!known) throw std::invalid_argument("no such kind: " + std::to_string(kind));
}

}  // namespace

std::vector<Equipment>& equipment(Player& player) { return player.section<std::vector<Equipment>>("equipment"); }
std::vector<Art>& arts(Player& player) { return player.section<std::vector<Art>>("arts"); }
std::vector<Manual>& manuals(Player& player) { return player.section<std::vector<Manual>>("manuals"); }
std::vector<Qi>& qi(Player& player) { return player.section<std::vector<Qi>>("qi"); }
Codex& codex(Player& player) { return player.section<Codex>("codex"); }

Equipment& addEquipment(Player& player, int kind) {
  checkKind(isEquipmentKind(kind), kind);
  // A set, so a kind obtained again changes nothing.
  codex(player).equipment.insert(kind);
  return equipment(player).emplace_back(Equipment{.id = newId(player), .kind = kind});
}

Art& addArt(Player& player, int kind) {
  checkKind(isArtKind(kind), kind);
  codex(player).arts.insert(kind);
  return arts(player).emplace_back(Art{.id = newId(player), .kind = kind});
}

Manual& addManual(Player& player, int artKind, int quality, int bonusKind) {
  checkKind(isArtKind(artKind), artKind);
  checkKind(quality >= 0 && quality <= 2, quality);
  checkKind(bonusKind >= 0 && bonusKind < manualBonusKinds, bonusKind);
  // Filled by position, so the order of the fields in Manual matters; advance stays at 1, which is
  // untrained.
  return manuals(player).emplace_back(Manual{newId(player), artKind, quality, bonusKind});
}

Qi& addQi(Player& player, int kind) {
  checkKind(isQiKind(kind), kind);
  return qi(player).emplace_back(Qi{.id = newId(player), .kind = kind});
}

}  // namespace standin
