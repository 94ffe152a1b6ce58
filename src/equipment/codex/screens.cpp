/*
 * Registers the codex screen and the disciple sets screen as modules.
 */
#include "core/ui/registry.h"
#include "equipment/codex/codex_screen.h"
#include "equipment/codex/sets_screen.h"

namespace screens {

void equipment_codex() {
  module<武林谱C>("武林谱");
  module<掌握武林C>("武林意志");
}

}  // namespace screens
