// The first generation's refine page of one owned item, whose unique id comes as the info text: the nine materials
// of its slot, its refine level and progress, and a commit of what the page shows into the item.
#pragma once

#include <array>

#include "core/ui/older/older_screen.h"
#include "firstgen/equipment/local_equipment_table.h"

class 精炼UIBaseNew : public UIBase {
 public:
  static constexpr int 材料种数 = 9;

  // The material at that place among the nine of the item's slot, lowest grade first; −1 outside them.
  int 序号转ID(int 序号) const;
  static bool 升级判断(int 当前进度, int 升级需求) { return 当前进度 >= 升级需求; }
  // A working progress from the item's, with the levels it completes. The item keeps its own.
  void 增加武器经验(int 增加精炼值);
  void 精炼显示() const;  // The working progress.

  int now精炼值 = 0, max精炼值 = 0, 精炼等级 = 0;
  bool 是否精炼升级 = false;

 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新();
  void 刷新名字(const std::vector<engine::Text>& 材料text) const;
  void 刷新描述(const std::vector<engine::Text>& 材料text) const;
  void 精炼按钮();
  void 精炼放弃();
  void 关闭精炼升级obj();
  void 刷新装备显示() const;
  void 刷新装备列表();
  void 显示精炼升级() const;
  // Materials cannot be put in yet, so these take nothing.
  void 使用材料(int /*序号*/) {}
  int 使用数量返回(int /*id*/, int /*序号*/) const { return 0; }

  int id当前精炼装备 = 0;
  装备运行Data data当前装备{};
  engine::Image 进度条;
  engine::Text T当前进度, T升级需求, T装备name, T品质, T精炼等级;
  mutable engine::Node 精炼升级obj;  // once first shown
  std::vector<engine::Button> BTN_投入材料;
  std::vector<engine::Text> T当前数量_投入材料, T材料名字_投入材料, T材料介绍_投入材料;
  bool 是否升级 = false;
  装备品种 当前类型 = 装备品种::武器;
  int 使用材料总精炼值 = 0;
};
