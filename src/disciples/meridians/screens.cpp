/*
 * Registers 弟子经脉C as a component, since other screens nest it.
 */
#include "core/ui/registry.h"
#include "disciples/meridians/meridian_screen.h"

namespace screens {

void disciples_meridians() { component<弟子经脉C>("弟子经脉C"); }

}  // namespace screens
