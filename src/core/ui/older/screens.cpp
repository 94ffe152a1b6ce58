/*
 * Registers the older lists, the timer and the item components under the names that templates use,
 * and the tip as a resident with its own template.
 */
#include "core/ui/older/countdown_timer.h"
#include "core/ui/older/item_row.h"
#include "core/ui/older/list_frame.h"
#include "core/ui/older/recycling_list.h"
#include "core/ui/older/tip.h"
#include "core/ui/registry.h"

namespace screens {

void core_ui_older() {
  component<AntScroll>("AntScroll");
  component<Scroll框架>("Scroll框架");
  component<ItemRender>("ItemRender");
  component<AntTimer>("AntTimer");
  component<道具ItemC>("道具ItemC");
  resident<UI提示C>("scene/Tip");
}

}  // namespace screens
