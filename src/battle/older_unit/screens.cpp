/*
 * Registers FightEachUnit as a component under its own name.
 */
#include "battle/older_unit/fight_each_unit.h"
#include "core/ui/registry.h"

namespace screens {

void battle_older_unit() { component<FightEachUnit>("FightEachUnit"); }

}  // namespace screens
