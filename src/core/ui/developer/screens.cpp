/*
 * Keeps the key listener resident, apart from the page that it makes.
 */
#include "core/ui/developer/developer_list.h"
#include "core/ui/registry.h"

namespace screens {

void core_ui_developer() { resident<开发者键>(); }

}  // namespace screens
