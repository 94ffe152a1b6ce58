#include "core/ui/registry.h"
#include "lists/water_pavilion/star_pavilion_screen.h"
#include "lists/water_pavilion/water_pavilion_screen.h"

namespace screens {

// The module 水阁 shows the first pavilion, as its template is the module's; the second is opened by its own name.
void lists_water_pavilion() {
  module<水阁C>("水阁");
  screen<西施水阁C>("西施水阁", "模块/奇遇/B_西施水阁");
}

}  // namespace screens
