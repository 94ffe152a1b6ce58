/*
 * Registers 许愿台C as the screen that goes by the name 许愿台.
 */
#include "activities/wishing/wishing_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_wishing() { module<许愿台C>("许愿台"); }

}  // namespace screens
