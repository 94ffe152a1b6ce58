/*
 * Registers 弟子声望C and 灵珠UIC as modules under their screen names.
 */
#include "core/ui/registry.h"
#include "disciples/fame/fame_screen.h"
#include "disciples/fame/pearl_screen.h"

namespace screens {

void disciples_fame() {
  module<弟子声望C>("弟子声望");
  module<灵珠UIC>("灵珠");
}

}  // namespace screens
