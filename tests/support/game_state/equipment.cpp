/*
 * Hands the statics of the gear, art and manual headers to keep. Some screens hold their state in
 * a static called data and others in instance, so a new screen has to be checked for both.
 */
#include "equipment/art_growth/comprehension_screen.h"
#include "equipment/art_growth/decomposition_screen.h"
#include "equipment/art_growth/refinement_screen.h"
#include "equipment/arts/art_picking.h"
#include "equipment/arts/art_store.h"
#include "equipment/arts/arts_screen.h"
#include "equipment/gear/equipment_screen.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/manuals/manual_store.h"
#include "equipment/manuals/manuals_screen.h"
#include "equipment/manuals/older_manual_store.h"
#include "equipment/manuals/slots_screen.h"
#include "equipment/workshop/refine_screen.h"
#include "support/game_state/keep.h"

void keep_equipment() {
  keep(参悟C::data);
  keep(新装备数据C::今日一键熔炼次数);
  keep(新装备数据C::已获得装备列表);
  keep(新装备数据C::待进阶装备);
  keep(新装备数据C::批量熔炼id);
  keep(新装备数据C::拥有装备List);
  keep(新装备数据C::拥有装备碎片list);
  keep(新装备数据C::消耗的装备List);
  // The gear, art and manual stores each have such a flag. It is restored with the lists, so that
  // a test does not start with old lists and another test's flag.
  keep(新装备数据C::需要重新读取装备list);
  keep(武功UIC::instance);
  keep(武功分解C::data);
  keep(武功数据C::data武功刷新列表);
  keep(武功数据C::使用资源参悟经验);
  keep(武功数据C::已获得武功列表);
  keep(武功数据C::拥有武功List);
  keep(武功数据C::记录参悟武功id);
  keep(武功数据C::需要重新读取武功list);
  keep(武功管理C::instance);
  keep(武功装备秘诀C::data);
  keep(秘诀UIC::instance);
  keep(秘诀数据C::批量兑换id);
  keep(秘诀数据C::拥有秘诀List);
  keep(秘诀数据C::指定武功秘诀list_);
  keep(秘诀数据C::需要重新读取秘诀list);
  // These lists belong to 秘诀管理器, apart from those of 秘诀数据C above.
  keep(秘诀管理器::武功秘诀List);
  keep(秘诀管理器::秘诀残页List);
  keep(精研C::data);
  keep(装备管理C::instance);
  keep(装备精炼C::instance);
}
