#include "core/ui/registry.h"
#include "firstgen/account/account_screens.h"

namespace screens {

void firstgen_account() {
  screen<主角选择面板C>("主角选择面板C", "模块/旧版账号/主角选择面板C");
  openable.at("主角选择面板C").older = true;
  screen<门派改名UIBase>("门派改名UI", "模块/旧版账号/门派改名UI");
  screen<旧版包裹UIBase>("旧版包裹UI", "模块/旧版账号/旧版包裹UI");
}

}  // namespace screens
