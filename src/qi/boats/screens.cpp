/*
 * Registers the trip screen 行舟C under the module name 行舟.
 */
#include "core/ui/registry.h"
#include "qi/boats/boat_screen.h"

namespace screens {

void qi_boats() { module<行舟C>("行舟"); }

}  // namespace screens
