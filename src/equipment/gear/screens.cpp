/*
 * Registers the two equipment pages by name and binds list sources 1001 to 1007 to a pair of
 * functions each, one that counts the rows and one that gives the row at a position.
 */
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "equipment/gear/equipment_screen.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/gear/strengthen_screen.h"

namespace screens {

void equipment_gear() {
  module<装备管理C>("装备");
  module<装备打造C>("装备打造");

  using GameMainData::注册固定列表;
  using namespace 新装备数据C;
  注册固定列表(1001, {获得拥有装备数量, 根据序号获取装备});
  注册固定列表(1002, {获得拥有的装备碎片种数, 根据序号装备碎片});
  注册固定列表(1003, {获得拥有武器数量, 根据序号获取武器});
  注册固定列表(1004, {获得拥有衣服数量, 根据序号获取衣服});
  注册固定列表(1005, {获得拥有饰品数量, 根据序号获取饰品});
  注册固定列表(1006, {获得进阶可消耗装备数量, 根据序号获取进阶可消耗装备});
  注册固定列表(1007, {获得可熔炼装备数量, 根据序号获取可熔炼装备});
}

}  // namespace screens
