/*
 * Registers the sect page and tabbed handbook as modules, the handbook panel as a component.
 */
#include "core/ui/registry.h"
#include "shell/sect/handbook.h"
#include "shell/sect/sect_screen.h"

namespace screens {

void shell_sect() {
  module<门派C>("门派");
  module<掌门宝典C>("掌门宝典");
  component<掌门宝典>("掌门宝典");
}

}  // namespace screens
