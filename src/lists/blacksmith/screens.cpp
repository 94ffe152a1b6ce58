/*
 * Registers the hidden blacksmith's screen class under its module name.
 */
#include "core/ui/registry.h"
#include "lists/blacksmith/blacksmith_screen.h"

namespace screens {

void lists_blacksmith() { module<隐世铁匠C>("隐世铁匠"); }

}  // namespace screens
