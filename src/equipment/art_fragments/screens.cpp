/*
 * Registers the fragments screen with the UI under its page name.
 */
#include "core/ui/registry.h"
#include "equipment/art_fragments/fragments_screen.h"

namespace screens {

void equipment_art_fragments() { module<武功残章C>("武功残章"); }

}  // namespace screens
