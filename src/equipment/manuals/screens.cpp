/*
 * Registers the manual screens under their names and ties the lists they page through to numeric
 * ids, or to names for the older ones. A fixed list is given as a count with a getter by index, or
 * as a function that returns the whole list.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "equipment/manuals/exchange_screen.h"
#include "equipment/manuals/manual_store.h"
#include "equipment/manuals/manuals_screen.h"
#include "equipment/manuals/older_manual_screens.h"
#include "equipment/manuals/slots_screen.h"

namespace screens {

void equipment_manuals() {
  module<秘诀UIC>("秘诀");
  module<秘诀兑换C>("秘诀兑换");
  module<武功装备秘诀C>("武功装备秘诀");
  module<秘诀合成C>("秘诀合成");
  module<秘诀进阶C>("秘诀进阶");

  using GameMainData::注册固定列表;
  using namespace 秘诀数据C;
  注册固定列表(2003, {获得拥有秘诀数量, 根据序号获得秘诀data});
  注册固定列表(2004, {获得甲秘诀数量, 根据序号获得甲秘诀data});
  注册固定列表(2005, {获得乙秘诀数量, 根据序号获得乙秘诀data});
  注册固定列表(2006, {获得丙秘诀数量, 根据序号获得丙秘诀data});
  注册固定列表(2007, {获得指定武功秘诀数量, 根据序号获得指定武功秘诀data});

  注册固定列表(2901, [] { return 秘诀管理器::秘诀残页List; });
  注册固定列表(2902, [] { return 秘诀管理器::武功秘诀List; });
  // Both older names lead to the same conversion.
  GameMainData::旧版列表["武功秘诀残本"] = 秘诀管理器::转化武功秘诀残本;
  GameMainData::旧版列表["新武功列表"] = 秘诀管理器::转化武功秘诀残本;
}

}  // namespace screens
