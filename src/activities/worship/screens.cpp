/*
 * Registers 参拜C as the screen that goes by the name 参拜.
 */
#include "activities/worship/worship_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_worship() { module<参拜C>("参拜"); }

}  // namespace screens
