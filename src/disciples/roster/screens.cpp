/*
 * Registers the roster, the detail panel and the recruiting screen as modules; other code opens
 * "弟子详情面板" by this name.
 */
#include "core/ui/registry.h"
#include "disciples/roster/detail_screen.h"
#include "disciples/roster/recruit_screen.h"
#include "disciples/roster/roster_screen.h"

namespace screens {

void disciples_roster() {
  module<弟子UIC>("弟子");
  module<弟子详情C>("弟子详情面板");
  module<弟子招募C>("弟子招募");
}

}  // namespace screens
