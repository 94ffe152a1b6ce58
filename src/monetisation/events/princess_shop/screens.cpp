/*
 * Registers the princess-shop screen as a module under its name.
 */
#include "core/ui/registry.h"
#include "monetisation/events/princess_shop/princess_shop_screen.h"

namespace screens {

void monetisation_events_princess_shop() { module<公主商店C>("公主商店"); }

}  // namespace screens
