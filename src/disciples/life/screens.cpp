/*
 * Registers 弟子续命C as the module that "弟子续命" opens.
 */
#include "core/ui/registry.h"
#include "disciples/life/life_screen.h"

namespace screens {

void disciples_life() { module<弟子续命C>("弟子续命"); }

}  // namespace screens
