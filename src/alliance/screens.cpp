/*
 * Registers the alliance's lists under fixed numbers: 8001 and 8002 with a count and a lookup by
 * row, 8008 as the list itself.
 */
#include "alliance/alliance_store.h"
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "engine/checked.h"

namespace screens {

void alliance() {
  using namespace 联盟Data;
  using GameMainData::注册固定列表;
  注册固定列表(8001, {[] { return engine::count(联盟列表newList); }, 根据序号获取联盟});
  注册固定列表(8002, {[] { return engine::count(申请人List); }, 根据序号获取申请人});
  注册固定列表(
      8008, []() -> const auto& { return 联盟成员List; });
}

}  // namespace screens
