#include "equipment/manuals/manual_store.h"
#include "lists/source_registry.h"

namespace screens {

void equipment_manuals() {
  using GameMainData::注册固定列表;
  using namespace 秘诀数据C;
  注册固定列表(2003, {获得拥有秘诀数量, 根据序号获得秘诀data});
  注册固定列表(2004, {获得甲秘诀数量, 根据序号获得甲秘诀data});
  注册固定列表(2005, {获得乙秘诀数量, 根据序号获得乙秘诀data});
  注册固定列表(2006, {获得丙秘诀数量, 根据序号获得丙秘诀data});
  注册固定列表(2007, {获得指定武功秘诀数量, 根据序号获得指定武功秘诀data});
}

}  // namespace screens
