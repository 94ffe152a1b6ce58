/*
 * Registers the two mountain screens by name, the second with a path.
 */
#include "campaign/mountains/grid_screen.h"
#include "campaign/mountains/ladder_screen.h"
#include "core/ui/registry.h"

namespace screens {

void campaign_mountains() {
  module<名山C>("名山");
  screen<新版名山C>("新版名山", "模块/名山/新版名山");
}

}  // namespace screens
