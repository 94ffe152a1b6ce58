/*
 * Holds the ticks of a filter panel apart from the store until they are confirmed. One table pairs
 * each button's name with the condition it switches, and resetting, toggling and confirming all go
 * through it, so a new choice needs a row here as well as its field and its test in the store.
 */
#include "qi/qi_filter.h"

#include <algorithm>

#include "core/ui/ui_manager.h"

namespace {

using 真气数据::筛选条件;

struct 筛选项 {
  const char* 按钮;
  bool 筛选条件::*选中;
};

constexpr 筛选项 筛选项表[] = {
    {"筛选金", &筛选条件::金色筛选},   {"筛选神", &筛选条件::紫色筛选},   {"筛选仙", &筛选条件::蓝色筛选},
    {"筛选攻击", &筛选条件::攻击筛选}, {"筛选防御", &筛选条件::防御筛选}, {"筛选血量", &筛选条件::血量筛选},
    {"筛选法力", &筛选条件::法力筛选}, {"筛选暴击", &筛选条件::暴击筛选}, {"筛选防暴", &筛选条件::防暴筛选},
    {"筛选命中", &筛选条件::命中筛选}, {"筛选闪避", &筛选条件::闪避筛选}, {"筛选格挡", &筛选条件::格挡筛选},
    {"筛选破招", &筛选条件::破招筛选}, {"筛选暴伤", &筛选条件::暴伤筛选}, {"筛选双属性", &筛选条件::双属性筛选},
};

}  // namespace

void 真气筛选::初始化筛选条件(const BoundControls& 页面) {
  条件 = {};
  for (const auto& 项 : 筛选项表) 页面.button(项.按钮).child(0).hide();
}

bool 真气筛选::切换(const engine::Button& btn) {
  const auto 项 = std::ranges::find(筛选项表, btn.name(), &筛选项::按钮);
  if (项 == std::end(筛选项表)) return false;
  bool& 选中 = 条件.*项->选中;
  选中 = !选中;
  btn.child(0).show(选中);
  return true;
}

bool 真气筛选::确认筛选方法() const {
  const bool 有选择 = std::ranges::any_of(筛选项表, [this](const 筛选项& 项) { return 条件.*项.选中; });
  if (有选择) 真气数据::设置筛选条件(条件);
  else toast("没有选择筛选条件");
  return 有选择;
}
