/*
 * Wires the first generation's daily features into the program. It makes the five managers
 * resident, registers each screen under its name with a template path, and gives older lists their
 * row sources by key.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/daily/cold_bed.h"
#include "firstgen/daily/cold_bed_screen.h"
#include "firstgen/daily/ingot_shop.h"
#include "firstgen/daily/ingot_shop_screen.h"
#include "firstgen/daily/sign_in.h"
#include "firstgen/daily/sign_in_screen.h"
#include "firstgen/daily/six_immortals.h"
#include "firstgen/daily/six_immortals_screen.h"
#include "firstgen/daily/worship.h"
#include "firstgen/daily/worship_screen.h"

namespace screens {

void firstgen_daily() {
  resident<签到管理器>();
  resident<桃谷六仙管理器>();
  resident<参拜管理器>();
  resident<商店Model>();
  resident<寒床炼功管理器>();

  screen<签到UIBaseNew>("签到UI", "模块/旧版活动/签到UI");
  screen<桃谷六仙UIBaseNew>("桃谷六仙UI", "模块/旧版活动/桃谷六仙UI");
  screen<参拜UIBaseNew>("参拜UI", "模块/旧版活动/参拜UI");
  screen<商店UIBaseNew>("商店UI", "模块/旧版活动/商店UI");
  screen<寒床炼功UIBaseNew>("寒床炼功UI", "模块/旧版活动/寒床炼功UI");

  auto& 列表 = GameMainData::旧版列表;
  // This source is a static method, stored as it is. The shop's sources are lambdas because they
  // need 商店Model::instance, which is read when a list asks for rows and not at registration.
  列表["仙缘弟子列表"] = 桃谷六仙管理器::转化弟子仙缘List;
  // The shop's goods answer both keys.
  列表["新商店列表"] = [] { return 商店Model::instance->转化商品列表List(); };
  列表["新背包列表"] = [] { return 商店Model::instance->转化商品列表List(); };
}

}  // namespace screens
