/*
 * Registers the wealth god's manager as a resident and its screen by name and path.
 */
#include "core/ui/registry.h"
#include "firstgen/wealth/wealth.h"
#include "firstgen/wealth/wealth_screen.h"

namespace screens {

void firstgen_wealth() {
  resident<迎财神管理器>();
  screen<迎财神UIBaseNew>("迎财神UI", "模块/旧版奇遇/迎财神UI");
}

}  // namespace screens
