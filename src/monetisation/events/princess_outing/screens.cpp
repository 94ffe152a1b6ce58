/*
 * Registers the princess-outing screen as a module under its name.
 */
#include "core/ui/registry.h"
#include "monetisation/events/princess_outing/princess_outing_screen.h"

namespace screens {

void monetisation_events_princess_outing() { module<郡主出游C>("郡主出游"); }

}  // namespace screens
