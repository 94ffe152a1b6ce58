/*
 * Registers the disciple reset screen with the UI registry.
 */
#include "core/ui/registry.h"
#include "disciples/transmission/transmission_screen.h"

namespace screens {

void disciples_transmission() { module<弟子传功C>("弟子传功"); }

}  // namespace screens
