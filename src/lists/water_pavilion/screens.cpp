#include "core/ui/registry.h"
#include "lists/water_pavilion/star_pavilion_screen.h"

namespace screens {

// TODO(水阁C): the module 水阁 shows one of the two pavilions, as its template decides; until the first pavilion is
// built, this one is opened by its own name.
void lists_water_pavilion() { screen<西施水阁C>("西施水阁", "模块/奇遇/B_西施水阁"); }

}  // namespace screens
