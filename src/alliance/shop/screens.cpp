/*
 * Registers 联盟商店C as the UI module named 联盟商店.
 */
#include "alliance/shop/shop_screen.h"
#include "core/ui/registry.h"

namespace screens {

void alliance_shop() { module<联盟商店C>("联盟商店"); }

}  // namespace screens
