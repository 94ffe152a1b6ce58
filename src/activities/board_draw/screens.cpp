/*
 * Ties the screen class 棋局C to the module name "棋局".
 */
#include "activities/board_draw/board_draw_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_board_draw() { module<棋局C>("棋局"); }

}  // namespace screens
