// The travel screen: the three travels, and the panel of what the ten travellers brought back.
#pragma once

#include "core/ui/older/older_screen.h"

class 下山UIBase : public UIBase {
 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新元宝();
  void 游历(int 单位);
  void 打开获得游历页面();
  void 关闭获得游历页面();

  engine::Node 阅历trans;  // Slot k: a picture, then a text. Found as the panel is first shown.
};
