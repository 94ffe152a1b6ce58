/*
 * Registers the settings screen as the module 设置.
 */
#include "core/ui/registry.h"
#include "shell/settings/settings_screen.h"

namespace screens {

void shell_settings() { module<设置UI>("设置"); }

}  // namespace screens
