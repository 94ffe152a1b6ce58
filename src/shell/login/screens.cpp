/*
 * Registers the login screen with its layout path, and its cloud component.
 */
#include "core/ui/registry.h"
#include "shell/login/login_screen.h"

namespace screens {

void shell_login() {
  screen<登录注册C>("登录注册", "模块/登录/A_登录注册");
  component<云控制>("云控制");
}

}  // namespace screens
