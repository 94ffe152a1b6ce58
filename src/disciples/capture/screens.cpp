/*
 * Registers the capture screen under the module name 酒楼.
 */
#include "core/ui/registry.h"
#include "disciples/capture/capture_screen.h"

namespace screens {

void disciples_capture() { module<抽卡C>("酒楼"); }

}  // namespace screens
