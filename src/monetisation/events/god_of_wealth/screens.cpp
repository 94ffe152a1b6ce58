/*
 * Registers the god-of-wealth screen as a module under its name.
 */
#include "core/ui/registry.h"
#include "monetisation/events/god_of_wealth/god_of_wealth_screen.h"

namespace screens {

void monetisation_events_god_of_wealth() { module<财神到C>("财神到"); }

}  // namespace screens
