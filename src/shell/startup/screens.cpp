/*
 * Registers the account loader as a module, under the name that opens it.
 */
#include "core/ui/registry.h"
#include "shell/startup/account_loader.h"

namespace screens {

void shell_startup() { module<资源加载面板C>("资源加载面板"); }

}  // namespace screens
