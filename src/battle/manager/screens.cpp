/*
 * Registers 阵容管理C as a screen with its layout path.
 */
#include "battle/manager/manager_screen.h"
#include "core/ui/registry.h"

namespace screens {

void battle_manager() { screen<阵容管理C>("阵容管理C", "模块/阵容/阵容管理"); }

}  // namespace screens
