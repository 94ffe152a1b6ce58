/*
 * Registers the disciple lists under the source numbers 3001 to 3007; the numbers in 品级筛选表 must
 * match those of the four lists it names.
 */
#include "core/ui/source_registry.h"
#include "disciples/disciple_store.h"

namespace screens {

void disciples() {
  using GameMainData::注册固定列表;
  using namespace 新弟子数据C;
  注册固定列表(
      3001, []() -> auto& { return 甲弟子列表; });
  注册固定列表(
      3002, []() -> auto& { return 乙弟子列表; });
  注册固定列表(
      3003, []() -> auto& { return 丙弟子列表; });
  注册固定列表(
      3004, []() -> auto& { return 弟子魂魄列表; });
  注册固定列表(3005, 天池转生弟子列表);
  注册固定列表(3006, 续命弟子列表);
  注册固定列表(
      3007, []() -> auto& { return 弟子列表; });
}

}  // namespace screens
