/*
 * Registers the equipment screens with their templates, and the sources of the lists by name. The
 * table keeps functions and not rows, so a source is run when its rows are wanted and reflects the
 * items owned by then.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/equipment/equipment_screens.h"
#include "firstgen/equipment/refine_screen.h"

namespace screens {

void firstgen_equipment() {
  resident<装备管理器::启动>();

  screen<装备UIBaseNew>("装备UI", "模块/旧版装备/装备UI");
  screen<合成UIBaseNew>("合成UI", "模块/旧版装备/合成UI");
  // The workshop pages show one owned item, by its unique id: the first one gained, or none.
  screen<打造UIBaseNew>("打造UI", "模块/旧版装备/打造UI");
  developerInfo["打造UI"] = "1";
  screen<精炼UIBaseNew>("精炼UI", "模块/旧版装备/精炼UI");
  developerInfo["精炼UI"] = "1";
  screen<重铸UIBaseNew>("重铸UI", "模块/旧版装备/重铸UI");
  developerInfo["重铸UI"] = "1";

  auto& 列表 = GameMainData::旧版列表;
  列表["新装备列表"] = 装备管理器::转化装备UI列表List;
  列表["更换装备列表"] = 装备管理器::返回更换装备列表;
  列表["更换武功列表"] = 装备管理器::返回更换装备列表;
  列表["阵容武器列表"] = 装备管理器::转化阵容武器List;
  列表["阵容衣服列表"] = 装备管理器::转化阵容衣服List;
  列表["阵容饰品列表"] = 装备管理器::转化阵容饰品List;
  列表["新装备碎片列表"] = 装备管理器::转化装备碎片List;
  // One function serves all three slots; each lambda fixes its slot, because a list's source is
  // called without arguments.
  列表["精炼武器材料列表"] = [] { return 装备管理器::转化精炼材料List(精炼材料类型::武器); };
  列表["精炼衣服材料列表"] = [] { return 装备管理器::转化精炼材料List(精炼材料类型::衣服); };
  列表["精炼饰品材料列表"] = [] { return 装备管理器::转化精炼材料List(精炼材料类型::饰品); };
}

}  // namespace screens
