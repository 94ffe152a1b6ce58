/*
 * Registers the pool details and the stamina-adding screen as modules.
 */
#include "core/ui/registry.h"
#include "shell/stamina/stamina_screens.h"

namespace screens {

void shell_stamina() {
  module<体力详情C>("体力详情");
  module<增加体力C>("增加体力");
}

}  // namespace screens
