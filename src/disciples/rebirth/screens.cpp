/*
 * Registers 天池转生C as the module that "天池转生" opens.
 */
#include "core/ui/registry.h"
#include "disciples/rebirth/rebirth_screen.h"

namespace screens {

void disciples_rebirth() { module<天池转生C>("天池转生"); }

}  // namespace screens
