/*
 * Registers the screen class 碎片坊C under the module name 碎片坊.
 */
#include "activities/fragment_workshop/workshop_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_fragment_workshop() { module<碎片坊C>("碎片坊"); }

}  // namespace screens
