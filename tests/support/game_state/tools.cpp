#include "support/game_state/keep.h"
#include "tools/console/grant_screen.h"
#include "tools/tool_settings.h"

void keep_tools() {
  keep(toolSettings);
  keep(后台测试C::方法);
}
