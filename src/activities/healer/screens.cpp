/*
 * Registers the screen class 蝶谷医圣C under the module name 蝶谷医圣.
 */
#include "activities/healer/healer_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_healer() { module<蝶谷医圣C>("蝶谷医圣"); }

}  // namespace screens
