// The tower's screen: the entry page, the stage with its three opponent groups, and the panels of a stage won, of a
// climb cleared and of a climb lost.
#pragma once

#include <array>

#include "core/ui/older/older_screen.h"
#include "data/firstgen/tower_pools.h"

class 血战UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;
  void disabled() override;

 private:
  void 刷新当前关卡显示();
  void 刷新关卡(int index, const 血战弟子库& 库);
  void 刷新显示();
  void 绑定战斗按钮();
  void 血战();
  void 血战战斗(int index);
  void 关闭通关obj();
  void 关闭失败obj();
  void 关闭胜利obj();
  void 只显示入口页(bool 入口);
  bool 面板打开() const;
  void 建战斗页();
  void 接上战斗页(const engine::Node& part);
  void 建通关obj();
  void 建失败obj();
  static void 收起(const engine::Node& 面板);
  static bool 开着(const engine::Node& 面板);

  engine::Text T今日血战次数, T当前关卡, T血战得星, T通关显示, T失败显示, T得星, T胜利关卡提示, T今日最好成绩;
  engine::Node 血战页obj, 血战战斗页obj, 通关obj, 失败obj, 关卡胜利obj;
  std::array<engine::Button, 3> BTN战斗;
  std::array<engine::Node, 3> 敌人Grid;
  int 当前关卡得星 = 0;
  bool 离开时通关 = false;  // the climb was cleared as the screen was left
};
