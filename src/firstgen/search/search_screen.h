// The search screen: three pages with their free searches and prices, the prize lists, the pop-up of what a search
// found, and the featured disciples of the activity.
#pragma once

#include <optional>
#include <string>

#include "core/ui/older/older_screen.h"

class 寻访UIBase : public UIBase {
 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;
  void frame() override;

 private:
  void 初始化页面();
  void 刷新市井页面();
  void 刷新林间页面();
  void 刷新巅峰页面();
  void 选择奖励页面(const std::string& name);
  void 切换等级(const std::string& name);
  void 寻侠奖励页面更新(const std::string& name);
  void 刷新奖励弟子显示页面(const std::string& id);
  void 展示活动魂魄信息(const std::optional<std::string>& id);
  void 展示活动魂魄武功();
  void 显示活动头像();

  float TimerShiJing = 0, TimerLinJian = 0, TimerDianFeng = 0;
  float 活动开始时间 = 0, 活动剩余时间 = 0;
  int 市井奖励银两 = 1000, 林间奖励银两 = 10000, 巅峰奖励银两 = 30000;
  int 本次银两 = 0;  // What the latest search credited.
  std::optional<std::string> 当前活动id;
};
