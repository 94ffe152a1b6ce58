/*
 * Registers the travel manager as a resident and the travel screen by name and path.
 */
#include "core/ui/registry.h"
#include "firstgen/travel/travel.h"
#include "firstgen/travel/travel_screen.h"

namespace screens {

void firstgen_travel() {
  resident<下山管理器>();
  screen<下山UIBase>("下山UI", "模块/旧版下山/下山UI");
}

}  // namespace screens
