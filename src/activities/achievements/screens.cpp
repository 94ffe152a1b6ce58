/*
 * Ties the screen class 成就C to the module name "成就".
 */
#include "activities/achievements/achievement_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_achievements() { module<成就C>("成就"); }

}  // namespace screens
