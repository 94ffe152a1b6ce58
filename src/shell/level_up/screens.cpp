/*
 * Registers the level-up screen as the module 门派升级.
 */
#include "core/ui/registry.h"
#include "shell/level_up/level_up_screen.h"

namespace screens {

void shell_level_up() { module<门派升级C>("门派升级"); }

}  // namespace screens
