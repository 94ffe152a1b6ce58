/*
 * Registers the arts page with its list component, and binds the source numbers that the page's
 * filters switch between to their count and row functions.
 */
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "equipment/arts/art_store.h"
#include "equipment/arts/arts_screen.h"

namespace screens {

void equipment_arts() {
  module<武功管理C>("武功");
  component<武功UIC>("武功UIC");

  using GameMainData::注册固定列表;
  using namespace 武功数据C;
  注册固定列表(2000, {获得拥有武功数量, 根据序号获得一个武功data});
  注册固定列表(2001, {获得甲武功数量, 根据序号获得甲武功data});
  注册固定列表(2002, {获得乙武功数量, 根据序号获得乙武功data});
  注册固定列表(2012, {获得丙武功数量, 根据序号获得丙武功data});
}

}  // namespace screens
