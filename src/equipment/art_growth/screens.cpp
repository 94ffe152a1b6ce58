/*
 * Registers the three screens that raise or give up an art under their page names.
 */
#include "core/ui/registry.h"
#include "equipment/art_growth/comprehension_screen.h"
#include "equipment/art_growth/decomposition_screen.h"
#include "equipment/art_growth/refinement_screen.h"

namespace screens {

void equipment_art_growth() {
  module<参悟C>("武功参悟");
  module<精研C>("武功精研");
  module<武功分解C>("武功分解");
}

}  // namespace screens
