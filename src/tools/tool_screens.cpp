#include "tools/tool_screens.h"

#include "core/ui/registry.h"
#include "tools/console/grant_screen.h"
#include "tools/console/query_screen.h"
#include "tools/test_bench.h"
#include "tools/tool_page.h"

void tools::registerScreens() {
  screens::screen<工具页C>(工具页名, "模块/工具/A_工具", UI层级::默认);
  screens::component<后台查询C>("后台查询C");
  screens::component<后台测试C>("后台测试C");
  screens::component<测试台C>("测试台C");
}
