/*
 * Registers the cumulative-spending screen as a module under its name.
 */
#include "core/ui/registry.h"
#include "monetisation/events/cumulative_spending/cumulative_spending_screen.h"

namespace screens {

void monetisation_events_cumulative_spending() { module<累计消费C>("累计消费"); }

}  // namespace screens
