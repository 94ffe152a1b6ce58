/*
 * Registers the treasure hunt's model alongside the screen that reads its instance.
 */
#include "core/ui/registry.h"
#include "firstgen/dragon_vein/dragon_vein.h"

namespace screens {

void firstgen_dragon_vein() {
  resident<Long龙脉Model>();
  screen<龙脉UIBase>("龙脉UI", "模块/旧版活动/龙脉UI");
}

}  // namespace screens
