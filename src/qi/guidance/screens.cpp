/*
 * Registers the guidance screen 指点C under the module name 指点.
 */
#include "core/ui/registry.h"
#include "qi/guidance/guidance_screen.h"

namespace screens {

void qi_guidance() { module<指点C>("指点"); }

}  // namespace screens
