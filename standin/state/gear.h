// What a player owns piece by piece: equipment, arts, manuals and qi. Who wears a piece is the lineup's to say.
#pragma once

#include <set>

#include "standin/server/routes.h"

namespace standin {

struct Recast {
  int percent = 0;
  int affix = 0;
  int affixQuality = 0;
};

struct Equipment {
  Id id = 0;
  int kind = 0;
  int level = 1;
  int refineLevel = 0;
  int refineExp = 0;
  int advance = 0;
  std::array<Recast, 3> recasts{};  // 炼形, 锻意, 淬精
};

constexpr Id noManual = -1;

struct Art {
  Id id = 0;
  int kind = 0;
  int level = 1;  // of comprehension
  int exp = 0;
  int refineLevel = 0;
  int advance = 0;
  std::array<Id, 3> manuals{noManual, noManual, noManual};
};

struct Manual {
  Id id = 0;
  int artKind = 0;
  int quality = 0;
  int bonusKind = 0;
  int advance = 1;  // above 1 counts as trained
};

struct Qi {
  Id id = 0;
  int kind = 0;
  int level = 1;
  int advance = 0;
  bool locked = false;
};

// The kinds ever obtained, whether or not a piece is left.
struct Codex {
  std::set<int> equipment;
  std::set<int> arts;
};

std::vector<Equipment>& equipment(Player& player);
std::vector<Art>& arts(Player& player);
std::vector<Manual>& manuals(Player& player);
std::vector<Qi>& qi(Player& player);
Codex& codex(Player& player);

// The result is good until the next piece of its sort is added or removed.
Equipment& addEquipment(Player& player, int kind);
Art& addArt(Player& player, int kind);
Manual& addManual(Player& player, int artKind, int quality, int bonusKind);
Qi& addQi(Player& player, int kind);

// Refuses an id that the list lacks.
template <class Piece>
Piece& byId(std::vector<Piece>& pieces, Id id) {
  const auto found = std::ranges::find(pieces, id, &Piece::id);
  require(found != pieces.end());
  return *found;
}

// The `given` line KIND [COUNT [LEVEL]].
template <auto addPiece>
void givenPieces(Player& player, Arguments& words) {
  const int kind = words.number();
  const int count = words.numberOr(1);
  const int level = words.numberOr(1);
  for (int i = 0; i < count; ++i) addPiece(player, kind).level = level;
}

}  // namespace standin
