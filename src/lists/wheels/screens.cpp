/*
 * Ties the class 香香商店C to the module name 香香商店 through the UI registry.
 */
#include "core/ui/registry.h"
#include "lists/wheels/wheels_screen.h"

namespace screens {

void lists_wheels() { module<香香商店C>("香香商店"); }

}  // namespace screens
