// Hints that show once for each account on a device. They force nothing: any press, also at the arrow, ends them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/screen.h"

class 非强制引导C : public UI基类 {
 public:
  struct 非强制引导Data {
    std::string 引导对话;
    Vec2 对话面板位置;
    std::vector<Vec2> 箭头位置;  // At most two.
    float 箭头1scaley = 1;       // -1 points upward.
    // Where the arrows stand beside their spots, when above would hide what the hint is about.
    const char* 箭头来向 = "above";
  };

  static inline std::string 引导ID;
  static inline std::map<std::string, 非强制引导Data> 非强制引导Dic;

  static void 初始化非强制引导();

  // Shows the hint over the open screens unless the account has seen it, and says whether it did.
  static bool 首次提示(const std::string& 提示);

  void 数据填充() override { 初始化引导(); }

 private:
  void 初始化引导();
  void frame() override;

  int 显示时点击数 = 0;
};
