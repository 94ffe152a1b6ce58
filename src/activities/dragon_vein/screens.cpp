/*
 * Ties the screen class 龙脉C to the module name "龙脉".
 */
#include "activities/dragon_vein/vein_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_dragon_vein() { module<龙脉C>("龙脉"); }

}  // namespace screens
