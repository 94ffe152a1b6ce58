// The first generation's equipment screens: the hub that lists the owned items and smelts them, strengthening,
// synthesis from fragments, and the recast page, which has nothing to do yet.
#pragma once

#include <array>

#include "core/ui/older/older_screen.h"
#include "firstgen/equipment/local_equipment_table.h"

class 装备UIBaseNew : public UIBase {
 public:
  static constexpr std::array<const char*, 7> 装备页面UI{"合成", "打造", "精炼", "重铸", "升品", "进阶", "熔炼"};

 protected:
  void created() override;
  void 初始化() override;
  void 刷新列表() override;

 private:
  void 绑定按钮();
  void 初始化刷新();
  void 选择当前装备(int id);
  void 打开页面(int index);
  void 确定熔炼();
  void 展示熔炼材料显示();
  // The item still has to be there and unworn; else says why not.
  bool 可熔炼();

  engine::Node 装备按钮array;
  std::vector<engine::Button> btn装备按钮Array;
  int id当前装备 = -1;
};

class 打造UIBaseNew : public UIBase {
 protected:
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 初始化刷新();
  void 刷新装备显示();
  void OnClickBTN_强化();
  void OnClickBTN_继续强化();
  void 强化装备();
  void 刷新强化Obj();
  void 关闭强化obj();

  int 当前装备唯一ID = 0;
  装备运行Data data装备{};
};

class 合成UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 刷新列表() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 合成当前碎片(int id);
  void 刷新合成后窗口obj();

  int id当前合成 = -1;
};

// Recasting is not offered yet: the page shows its template and closes.
class 重铸UIBaseNew : public UIBase {
 protected:
  void 初始化(const std::string& /*info*/) override {}
};
