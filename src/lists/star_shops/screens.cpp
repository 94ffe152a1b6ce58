/*
 * Registers the star shop screen under the name "侠义商店".
 */
#include "core/ui/registry.h"
#include "lists/star_shops/star_shop_screen.h"

namespace screens {

void lists_star_shops() { module<广告点商城C>("侠义商店"); }

}  // namespace screens
