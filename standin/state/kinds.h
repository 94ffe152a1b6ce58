// What the server knows of each kind of thing: what the client's tables say, and the value rows that only a
// server has. Those are invented here by rule, stable, and rise with quality.
#pragma once

#include <array>

namespace standin {

bool isDiscipleKind(int kind);
bool isEquipmentKind(int kind);
bool isArtKind(int kind);
bool isItem(int id);
constexpr bool isQiKind(int kind) { return kind >= 8 && kind <= 81; }
constexpr int manualBonusKinds = 15;

int discipleGrade(int kind);  // 0 甲, 1 乙, 2 丙

enum class Role { attack = 1, defence = 2, power = 3 };

struct Growth {
  std::array<float, 4> initial{};  // attack, defence, health, power
  std::array<float, 4> perLevel{};
  int talentArt = 0;
  int expBase = 0;
  Role role = Role::attack;
};

Growth growthOf(int discipleKind);
int expToPass(int discipleKind, int level);

struct EquipmentValues {
  int type = 0;  // weapon, clothes, ornament: also its place in a slot, and the primary value that it raises
  int initial = 0;
  int perLevel = 0;
};

EquipmentValues equipmentValues(int kind);

template <class Number>
struct ArtLine {
  int type = 0;
  Number initial = 0;
  Number perStep = 0;

  Number after(int steps) const { return initial + perStep * steps; }
};

// The base line grows with comprehension, the others with refinement.
struct ArtValues {
  ArtLine<int> base, panel, secondary;
  ArtLine<float> share;
};

ArtValues artValues(int kind);

}  // namespace standin
