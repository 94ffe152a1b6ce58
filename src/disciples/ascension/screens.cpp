/*
 * Registers the ascension screen's class under the module name that stands for it in the UI.
 */
#include "core/ui/registry.h"
#include "disciples/ascension/ascension_screen.h"

namespace screens {

void disciples_ascension() { module<弟子飞升C>("弟子飞升"); }

}  // namespace screens
