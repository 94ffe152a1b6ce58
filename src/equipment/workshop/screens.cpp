/*
 * Registers the six workshop screens under their names, along with the component that keeps
 * feeding material while a refine button is held.
 */
#include "core/ui/registry.h"
#include "equipment/workshop/advance_screen.h"
#include "equipment/workshop/recast_screen.h"
#include "equipment/workshop/refine_screen.h"
#include "equipment/workshop/restore_screen.h"
#include "equipment/workshop/smelt_screen.h"
#include "equipment/workshop/synthesis_screen.h"

namespace screens {

void equipment_workshop() {
  module<装备熔炼C>("装备熔炼");
  module<装备合成C>("装备合成");
  module<装备精炼C>("装备精炼");
  module<装备还原C>("装备还原");
  module<装备进阶C>("装备进阶");
  module<装备重铸C>("装备重铸");
  component<精练填充Point>("精练填充Point");
}

}  // namespace screens
