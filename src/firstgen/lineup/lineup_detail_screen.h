// The details of a disciple on the grid, whose id comes as the info text: its values, the arts in its three slots
// and what it wears, with pickers to change them, and its fates, lit while they are on.
#pragma once

#include <array>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "engine/color.h"
#include "firstgen/disciples/disciple_record.h"
#include "firstgen/equipment/local_equipment_table.h"

class 阵容弟子详情UIBaseNew : public UIBase {
 public:
  // The rows of the art picker: what 武功数据C leaves this disciple to choose from.
  static std::vector<ScrollData> 转化阵容弟子武功List();

 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新弟子详情();
  void 刷新缘分显示();
  void 打开缘分面板();
  void 填写缘分(const engine::Node& 容器, bool 带描述);
  void 打开武功选择(int 槽位);
  void 选择当前武功(int 唯一ID);
  void 确定武功();
  void 打开装备选择(装备品种 品种);
  void 选择当前装备(int 唯一ID);
  void 确定装备();
  void 显示列表(bool 武功);

  engine::Node 武功Grid, 缘分Grid;
  engine::Node 列表选择obj, 缘分obj;  // Taken when each is first opened.
  int id弟子 = -1;
  弟子Ptr data弟子 = std::make_shared<弟子Data>();
  std::array<engine::Button, 3> BTN武功;
  int 选择当前获得武功id = -1;
  int index点击弟子槽位 = 0;
  int 选择当前获得装备id = -1;
  engine::Color color;
};
