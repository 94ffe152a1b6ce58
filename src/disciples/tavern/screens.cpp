#include "core/ui/registry.h"
#include "disciples/tavern/tavern_screen.h"

namespace screens {

// The module "酒楼" is the capture screen.
void disciples_tavern() { screen<酒楼C>("酒楼C", "模块/酒楼/酒馆"); }

}  // namespace screens
