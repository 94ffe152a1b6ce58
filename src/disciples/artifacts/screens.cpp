/*
 * Registers the artifact screen and ties list 5001 to the shared 神器List by reference.
 */
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "disciples/artifacts/artifact_screen.h"

namespace screens {

void disciples_artifacts() {
  module<神器C>("神器");
  GameMainData::注册固定列表(
      5001, []() -> auto& { return 神器C::神器List; });
}

}  // namespace screens
