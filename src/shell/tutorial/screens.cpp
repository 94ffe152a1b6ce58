/*
 * Registers the guide's mask as a resident on its own layer, and the hint page as a module.
 */
#include "core/ui/registry.h"
#include "shell/tutorial/guide_overlay.h"
#include "shell/tutorial/hint_screen.h"

namespace screens {

void shell_tutorial() {
  resident<引导遮罩>("模块/引导/Guide", UI层级::引导);
  module<非强制引导C>("非强制新手引导");
}

}  // namespace screens
