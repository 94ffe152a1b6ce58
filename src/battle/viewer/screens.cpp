/*
 * Registers the viewer's screen class under the name that opens it.
 */
#include "battle/viewer/viewer_screen.h"
#include "core/ui/registry.h"

namespace screens {

void battle_viewer() { module<通用阵容详情C>("通用阵容详情"); }

}  // namespace screens
