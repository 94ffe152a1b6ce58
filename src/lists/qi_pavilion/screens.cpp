/*
 * Registers the pavilion screen under the name "灵气阁".
 */
#include "core/ui/registry.h"
#include "lists/qi_pavilion/qi_pavilion_screen.h"

namespace screens {

void lists_qi_pavilion() { module<灵气阁C>("灵气阁"); }

}  // namespace screens
