/*
 * Registers both awakening screens; 天性 is the name that the breakthrough screen opens.
 */
#include "core/ui/registry.h"
#include "disciples/awakening/awakening_screens.h"

namespace screens {

void disciples_awakening() {
  module<弟子觉醒C>("弟子觉醒");
  module<弟子天性C>("天性");
}

}  // namespace screens
