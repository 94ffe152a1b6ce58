/*
 * Registers the drop manager as a resident, the obtained-items screen, and the function that
 * supplies its list's rows.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/drops/obtained_items.h"

namespace screens {

void firstgen_drops() {
  resident<掉落管理器>("模块/旧版掉落/掉落奖励面板", UI层级::弹出顶部);
  screen<获得列表objUIBase>("获得列表UI", "模块/旧版掉落/获得列表UI");
  GameMainData::旧版列表["获得道具列表"] = 获得道具Model::返回获得道具List;
}

}  // namespace screens
