// The notices that the gateway and the loader open when play cannot go on.
#pragma once

#include "core/ui/screen.h"

// Its "确定按钮" ends the game.
class 其他设备登录C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;
};

// Ends the game after ten seconds, too.
class 账号异常提示C : public 其他设备登录C {
 private:
  void enabled() override;
  void frame() override;

  engine::Seconds 倒计时{};
  bool 开始计时 = false;
};

// For the notices that only have something to say. Their templates may bind "退出游戏".
class 通用提示C : public UI基类 {
 private:
  void created() override;
};
