/*
 * Registers the board's screen and its cell light under their names.
 */
#include "campaign/board/board_screen.h"
#include "core/ui/registry.h"

namespace screens {

void campaign_board() {
  module<主副本C>("澜墟");
  component<格子动画处理>("格子动画处理");
}

}  // namespace screens
