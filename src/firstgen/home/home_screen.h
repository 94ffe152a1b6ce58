// The first generation's home: the sect's name, level and experience, its currencies, stamina and energy with their
// recovery, and the bar of its pages. Its keys fill the local stores for developers, only while it is shown.
#pragma once

#include <string>

#include "core/ui/screen.h"

class 首页C : public UI基类 {
 public:
  void 首页刷新();
  void 刷新底部按钮长度();
  void 刷新玩家信息();

 protected:
  void created() override;
  void started() override;
  void 数据填充() override;
  void frame() override;
  void keyPressed(std::string_view key) override;

 private:
  void 刷新体力倒计时();
  void 刷新元气倒计时();
  void 打开主页页面(int id);

  float 体力倒计时 = 0;  // Since the stamina countdowns were last written.
};
