// What building equipment up and taking it apart have in common.
#pragma once

#include "standin/state/gear.h"

namespace standin {

int equipmentGrade(int kind);  // 0 甲, 1 乙, 2 丙

// The item that refines this piece: common (0), advanced (1) or rare (2).
int refineMaterial(const Equipment& piece, int rank);

// Removes a piece and returns it. Refuses one that is worn.
Equipment takeUnworn(Player& player, Id id);

}  // namespace standin
