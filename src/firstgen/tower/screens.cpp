/*
 * Registers the tower's manager as a resident and its screen by name and path.
 */
#include "core/ui/registry.h"
#include "firstgen/tower/tower.h"
#include "firstgen/tower/tower_screen.h"

namespace screens {

void firstgen_tower() {
  resident<血战管理器>();
  screen<血战UIBaseNew>("血战UI", "模块/旧版历炼/血战UI");
}

}  // namespace screens
