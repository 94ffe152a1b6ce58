#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/account/account_screens.h"
#include "firstgen/bag/old_bag_stock.h"

namespace screens {

void firstgen_account() {
  screen<主角选择面板C>("主角选择面板C", "模块/旧版账号/主角选择面板C");
  openable.at("主角选择面板C").older = true;
  screen<门派改名UIBase>("门派改名UI", "模块/旧版账号/门派改名UI");
  screen<旧版包裹UIBase>("旧版包裹UI", "模块/旧版账号/旧版包裹UI");

  // The older bag's pages list what the older screens have given the player.
  using enum 旧版库存::包裹页;
  auto& 列表 = GameMainData::旧版列表;
  列表["旧版包裹常用"] = [] { return 旧版库存::转化包裹List(常用); };
  列表["旧版包裹盒子"] = [] { return 旧版库存::转化包裹List(盒子); };
  列表["旧版包裹材料"] = [] { return 旧版库存::转化包裹List(材料); };
  列表["旧版包裹全部"] = [] { return 旧版库存::转化包裹List(全部); };
  列表["旧版药匣"] = [] { return 旧版库存::转化包裹List(药匣); };
}

}  // namespace screens
