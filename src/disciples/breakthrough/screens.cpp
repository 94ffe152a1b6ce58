/*
 * Registers the breakthrough screen under the name that 弟子突破C::打开 passes to the UI manager.
 */
#include "core/ui/registry.h"
#include "disciples/breakthrough/breakthrough_screen.h"

namespace screens {

void disciples_breakthrough() { module<弟子突破C>("弟子突破"); }

}  // namespace screens
