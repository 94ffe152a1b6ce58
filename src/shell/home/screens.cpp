/*
 * Registers the home feature's main page as a module, its attribute panel and scenery as
 * components.
 */
#include "core/ui/registry.h"
#include "shell/home/attribute_panel.h"
#include "shell/home/home_screen.h"
#include "shell/home/scenery.h"

namespace screens {

void shell_home() {
  module<主页面C>("主页面");
  component<主页属性面板>("主页属性面板");
  component<主页景色>("主页景色");
}

}  // namespace screens
