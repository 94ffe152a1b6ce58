/*
 * Ties the screen class 赞助返利C to the module name 赞助返利.
 */
#include "core/ui/registry.h"
#include "monetisation/events/rebate/rebate_screen.h"

namespace screens {

void monetisation_events_rebate() { module<赞助返利C>("赞助返利"); }

}  // namespace screens
