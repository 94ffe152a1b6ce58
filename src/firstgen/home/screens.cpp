#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/home/home_buttons.h"
#include "firstgen/home/home_screen.h"
#include "firstgen/home/water_pavilion.h"

namespace screens {

void firstgen_home() {
  // On the newer base, but of the first generation: the developer run lists it first.
  screen<首页C>("首页C", "模块/旧版首页/首页C");
  openable.at("首页C").older = true;
  developerHeads.insert(developerHeads.begin(), "首页C");
  component<主页管理器>("主页管理器");
  resident<水阁Model>();
  resident<水阁管理器>();
  screen<水阁UIBase>("水阁UI", "模块/旧版首页/水阁UI");

  auto& 列表 = GameMainData::旧版列表;
  列表["主页按钮列表"] = 主页管理器::转化主页按钮list;
  列表["水阁兑换列表"] = [] { return 水阁Model::instance->返回水阁列表List(); };
}

}  // namespace screens
