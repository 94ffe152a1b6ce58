/*
 * Ends the game from a notice, by its button, by a countdown that starts over whenever the notice
 * is enabled, or by a bound operation.
 */
#include "core/ui/notices.h"

#include "engine/application.h"

void 其他设备登录C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "确定按钮") engine::quit();
}

void 账号异常提示C::enabled() {
  UI基类::enabled();
  倒计时 = 10s;
  开始计时 = true;
}

void 账号异常提示C::frame() {
  if (!开始计时) return;
  // Rounded up, so 9.2 seconds left reads 10.
  text("T倒计时").set("{}秒后自动退出", engine::toInt(std::ceil(倒计时.count())));
  if (倒计时 > 0s) {
    倒计时 -= engine::time::delta();
  } else {
    开始计时 = false;
    engine::quit();
  }
}

void 通用提示C::created() {
  UI基类::created();
  operation("退出游戏", engine::quit);
}
