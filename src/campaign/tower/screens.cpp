/*
 * Registers the two towers as modules and the points shop as a component.
 */
#include "campaign/tower/event_tower_screen.h"
#include "campaign/tower/points_shop_screen.h"
#include "campaign/tower/tower_screen.h"
#include "core/ui/registry.h"

namespace screens {

void campaign_tower() {
  module<血战C>("血战");
  module<活动血战C>("跨服血战");
  component<锁妖塔商店C>("锁妖塔商店C");
}

}  // namespace screens
