/*
 * Registers the qi screens and the lists they show. Each list number pairs a row counter with a
 * getter by index, and both must look at the same collection.
 */
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "qi/advance/advance_screen.h"
#include "qi/qi_screen.h"
#include "qi/qi_store.h"
#include "qi/smelting/smelting_screen.h"
#include "qi/upgrade/upgrade_screen.h"

namespace screens {

void qi() {
  module<真气C>("真气");
  module<真气升级C>("真气升级");
  module<真气进阶C>("真气进阶");
  module<真气分解C>("真气分解");

  using namespace 真气数据;
  using GameMainData::注册固定列表;
  注册固定列表(7001, {获取真气数量, 根据序号获取真气});
  注册固定列表(7002, {获取筛选真气数量, 根据序号获取筛选真气});
  注册固定列表(7003, {获取可进阶真气数量, 根据序号获取可进阶真气});
  注册固定列表(7004, {获取进阶可消耗真气数量, 根据序号获取进阶可消耗真气});
  注册固定列表(7005, {获取真气碎片数量, 根据序号获取真气碎片});
}

}  // namespace screens
