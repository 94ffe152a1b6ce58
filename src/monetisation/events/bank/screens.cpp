/*
 * Ties the class 钱庄C to the module name 钱庄 through the UI registry.
 */
#include "core/ui/registry.h"
#include "monetisation/events/bank/bank_screen.h"

namespace screens {

void monetisation_events_bank() { module<钱庄C>("钱庄"); }

}  // namespace screens
