/*
 * Registers the arts screen 掌门诀C under the module name 掌门诀.
 */
#include "core/ui/registry.h"
#include "qi/master_arts/master_arts_screen.h"

namespace screens {

void qi_master_arts() { module<掌门诀C>("掌门诀"); }

}  // namespace screens
