/*
 * Ties the screen class 充值商城C to the module name 充值商店.
 */
#include "core/ui/registry.h"
#include "monetisation/events/recharge_mall/recharge_mall_screen.h"

namespace screens {

void monetisation_events_recharge_mall() { module<充值商城C>("充值商店"); }

}  // namespace screens
