/*
 * Registers 观影堂C as the screen that goes by the name 观影堂.
 */
#include "activities/viewing_hall/viewing_hall_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_viewing_hall() { module<观影堂C>("观影堂"); }

}  // namespace screens
