/*
 * Registers the race screen as a module under its name.
 */
#include "core/ui/registry.h"
#include "monetisation/events/race/race_screen.h"

namespace screens {

void monetisation_events_race() { module<开区冲关C>("开区冲关"); }

}  // namespace screens
