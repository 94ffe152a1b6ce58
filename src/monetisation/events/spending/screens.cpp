/*
 * Ties the screen class 消费排行C to the module name 消费排行.
 */
#include "core/ui/registry.h"
#include "monetisation/events/spending/spending_screen.h"

namespace screens {

void monetisation_events_spending() { module<消费排行C>("消费排行"); }

}  // namespace screens
