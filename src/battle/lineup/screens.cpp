/*
 * Registers the lineup, disciple detail and arrangement classes by name; the detail class is both
 * a module and a component.
 */
#include "battle/lineup/arrangement.h"
#include "battle/lineup/disciple_detail.h"
#include "battle/lineup/lineup_screen.h"
#include "core/ui/registry.h"

namespace screens {

void battle_lineup() {
  module<新阵容C>("阵容");
  module<通用弟子详情C>("通用弟子详情");
  component<通用弟子详情C>("通用弟子详情C");
  component<布阵控制>("布阵控制");
  component<拖拽项>("拖拽项");
}

}  // namespace screens
