// The grid lineup's screen: the front and back rows as tiles, a picker of the disciples of one size for a chosen
// cell, and on each tile the way off the grid and into the disciple's details.
#pragma once

#include <array>

#include "core/ui/older/older_screen.h"
#include "firstgen/lineup/lineup_model.h"

class 阵容UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新是否解锁();
  void 打开后排弟子列表(int i);
  void 打开前排弟子列表(int i);
  void 打开弟子选择(int 前排, int 后排);
  void 选择弟子列表(int i);
  void 刷新弟子列表(int i);
  void 选择阵容弟子(int id);
  void 确定上阵();
  void 刷新阵容显示();
  engine::Node 选择面板();  // built as it is first opened
  void 生成指定方格弟子(int id, int i, const engine::Node& 排, const std::array<engine::Button, 4>& 格子);

  engine::Node 阵容选择obj, 阵容弟子选择;
  std::array<engine::Button, 4> Btn列表选择, Btn后排选择, Btn前排选择;
  engine::Node Btn后排, Btn前排;
  int index选择列表 = -1;
  int 当前选择弟子id = -1;
  int 前排当前选择index = -1;
  int 后排当前选择index = -1;
};

// One tile of the grid. Its buttons stay hidden until the tile is pressed.
class 阵容格子按钮C : public engine::Component {
 public:
  void 阵容格子赋值(int id, int 编号);

 protected:
  void created() override;
  void enabled() override;

 private:
  void 切换按钮();
  void 关闭其它格子详情和下阵(const std::string& id);
  void 弟子下阵();
  void 打开弟子详情() const;
  void 回收阵容格子显示();
  void 显示按钮(bool shown) const;

  int id弟子 = -1;
  engine::Button BTN下阵, BTN格子, BTN详情;
  int 回收编号 = 0;
};
