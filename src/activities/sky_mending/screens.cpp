/*
 * Registers the screen class 助力女娲C as the module named "女娲补天".
 */
#include "activities/sky_mending/sky_mending_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_sky_mending() { module<助力女娲C>("女娲补天"); }

}  // namespace screens
