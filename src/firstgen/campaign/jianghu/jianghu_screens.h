// The jianghu campaign's older screens: the dungeon list, the rows of the last sweep, and the panel of one clear.
#pragma once

#include "core/ui/older/older_screen.h"

class 江湖UIBaseNew : public UIBase {
 protected:
  void 初始化() override;
  void 刷新列表() override;
  void 点击按钮(engine::Button btn) override { UIBase::点击按钮(btn); }

 private:
  void 闯江湖(int id);
  void 扫荡副本成功();
  void 闯关副本成功();

  int 当前江湖id = 0;  // The dungeon of the request being handled.
};

class 闯江湖扫荡奖励UIBaseNew : public UIBase {
 protected:
  void 初始化() override { 刷新列表(); }
  void 刷新列表() override;
  void 点击按钮(engine::Button btn) override { UIBase::点击按钮(btn); }
};

class 闯江湖单次奖励UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override { UIBase::点击按钮(btn); }

 private:
  void 回收();
  void 刷新单次奖励();
};
