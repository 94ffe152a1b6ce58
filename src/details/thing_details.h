// The small pop-ups about things: a kind of equipment, an item, and the hint that the armoury is full.
#pragma once

#include "core/ui/screen.h"

// The info number is the equipment id.
class 查看装备详情C : public UI基类 {
 public:
  void 初始化(int ID) override;
};

class 查看道具详情C : public UI基类 {
 public:
  static inline int 道具ID = 0;

  static void 查看(int ID);

  void 初始化(int ID) override;
  void 数据填充() override;
};

class 装备熔炼提示C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;
};
