#include <type_traits>

#include "alliance/hall/alliance_screen.h"
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"

namespace {

// The contest's lists are the alliance screen's own; before it is first opened they are empty.
template <auto List>
void 注册联盟列表(int ID) {
  GameMainData::注册固定列表(
      ID, []() -> const auto& {
        static const std::remove_cvref_t<decltype((*联盟C::instance).*List)> 无;
        return 联盟C::instance ? (*联盟C::instance).*List : 无;
      });
}

}  // namespace

namespace screens {

void alliance_contest() {
  注册联盟列表<&联盟C::本阶段战斗数据List>(8003);
  注册联盟列表<&联盟C::联盟榜List>(8004);
  注册联盟列表<&联盟C::个人榜List>(8005);
  注册联盟列表<&联盟C::新秀榜List>(8006);
}

}  // namespace screens
