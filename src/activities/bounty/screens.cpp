/*
 * Ties the screen class 侠客行C to the module name "侠客行".
 */
#include "activities/bounty/bounty_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_bounty() { module<侠客行C>("侠客行"); }

}  // namespace screens
