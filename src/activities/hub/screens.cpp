/*
 * Registers the screen class 奇遇C as the module named "奇遇".
 */
#include "activities/hub/hub_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_hub() { module<奇遇C>("奇遇"); }

}  // namespace screens
