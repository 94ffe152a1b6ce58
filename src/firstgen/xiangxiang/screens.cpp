/*
 * Registers xiangxiangModel as a resident and two screens, each by name and path.
 */
#include "core/ui/registry.h"
#include "firstgen/xiangxiang/shop.h"
#include "firstgen/xiangxiang/wheel.h"

namespace screens {

void firstgen_xiangxiang() {
  resident<xiangxiangModel>();
  screen<香香UIBase>("香香UI", "模块/旧版活动/香香UI");
  screen<香香商店UIBase>("香香商店UI", "模块/旧版活动/香香商店UI");
}

}  // namespace screens
