/*
 * Registers 服丹C as the module that "弟子服丹" opens.
 */
#include "core/ui/registry.h"
#include "disciples/fruits/fruit_screen.h"

namespace screens {

void disciples_fruits() { module<服丹C>("弟子服丹"); }

}  // namespace screens
