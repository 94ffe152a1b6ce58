/*
 * Registers the battle and its settlement as modules, and four smaller classes as components, each
 * under the string name given here.
 */
#include "battle/replay/battle_screen.h"
#include "battle/replay/effects/effect_pool.h"
#include "battle/replay/effects/skill_effect.h"
#include "battle/replay/settlement_screen.h"
#include "core/ui/registry.h"

namespace screens {

void battle_replay() {
  module<战斗UICnew>("战斗");
  module<战斗结算C>("战斗结算");

  component<战斗单位C>("战斗单位C");
  component<poolMgr>("poolMgr");
  component<技能特效>("技能特效");
  component<Onenbale控制>("Onenbale控制");
}

}  // namespace screens
