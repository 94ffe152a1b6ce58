#include "core/ui/registry.h"
#include "disciples/artifacts/artifact_screen.h"
#include "lists/source_registry.h"

namespace screens {

void disciples_artifacts() {
  module<神器C>("神器");
  GameMainData::注册固定列表(
      5001, []() -> auto& { return 神器C::神器List; });
}

}  // namespace screens
