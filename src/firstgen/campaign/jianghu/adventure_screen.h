// The older adventure campaign: eighteen chapters of ten stages, six chapter names to a page. A stage costs one
// stamina point and shows the old victory panel with its silver and experience; no battle is fought and nothing is
// credited. The result words of won stages let the next stage through.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/checked.h"
#include "engine/component.h"
#include "engine/controls.h"

// The old victory panel, which lies in the adventure screen's template.
class 战斗管理器C : public engine::Component {
 public:
  static inline engine::Instance<战斗管理器C> instance;

  void 开启战斗_江湖(int 威望, int 银两, int 弟子经验) { 弹出胜利面板(1, 3, 威望, 银两, 弟子经验); }
  // 胜利结果 is 1 to 3. The figures are only shown.
  void 弹出胜利面板(int 战斗回合数, int 胜利结果, int 威望, int 银两, int 弟子经验);
  void 关闭胜利面板() const { 战斗结果页面.hide(); }
  bool 胜利面板显示中() const { return 战斗结果页面.shown(); }

 protected:
  void created() override;
  void destroyed() override;

 private:
  std::array<engine::Node, 3> 胜利结果图;
  engine::Text T回合数, T经验获得, T银两获得;
  std::vector<engine::Text> 弟子经验获得列表;
  std::vector<engine::Node> 弟子升级图列表;
  engine::Node 战斗结果页面;
};

class 闯江湖C : public engine::Component {
 public:
  struct 小关卡配置 {
    std::string name;
    std::string 关卡描述;
    int 胜利经验 = 0;
    int 胜利银两 = 0;
  };
  struct 大关卡配置 {
    std::string name;
    std::vector<小关卡配置> 小关卡list;
  };
  struct 小关卡存档 {
    int 通关星数 = 0;
  };

  static constexpr int 每页大关数 = 6;
  static constexpr int 每大关小关数 = 10;

  // 0 to 5 the chapters of the page, 11 and 12 the pages, 20 to 29 the stages; any other number does nothing.
  void 点击按钮(int 功能ID);
  void 点击顶部关卡导航按钮(int index);
  void 向前翻页();
  void 向后翻页();
  void 闯小关卡(int 功能ID);
  bool 判断该关卡是否可以挑战(int 小关卡ID) const;
  // A stage is numbered chapter × 10 + stage.
  void 副本获胜(int id副本, int 胜利得星);
  void 存档数据更新(int id副本, int 胜利得星);
  void 初始化页面();
  void 初始化小关卡页面();
  void 初始化得星页面();
  void 配置关卡信息();

  int 当前翻页数 = 0;
  int 江湖最大页数 = 20;
  int 当前选择大关 = 0;  // The chapter button, 0 to 5.
  int 当前大关 = 0;      // The chapter that it chose: 6 × the page on which it was pressed + the button.
  std::vector<大关卡配置> 大关卡list;
  std::vector<小关卡存档> 小关卡存档list;
  std::map<int, std::string> 得星转结果;

 protected:
  void created() override;
  void enabled() override;

 private:
  void 关闭胜利面板();
  void 标出选中大关() const;

  std::vector<engine::Text> T大关名字, T小关名字, T小关经验, T小关银两, T结果;
  std::vector<engine::Button> 大关选图;
  int 当前挑战关卡 = -1;  // The stage whose victory panel is open.
};
