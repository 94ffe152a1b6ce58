/*
 * Runs the list of owned equipment: category filter, picked piece, the buttons its quality allows,
 * and the older strengthening. A pick is kept both as a row number and as the record found there,
 * and 选中 sets the two together. Since the row number depends on category and order, the pick is
 * cleared before either changes. Workshop screens get the piece through 选中装备, which checks that
 * the two still agree.
 */
#include "equipment/gear/equipment_screen.h"

#include <array>

#include "core/ui/ui_manager.h"
#include "core/util/formulas.h"
#include "core/util/notifications.h"
#include "engine/random.h"
#include "equipment/gear/equipment_store.h"
#include "firstgen/equipment/equipment_manager.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

namespace {

struct 装备分类 {
  const char* 按钮;
  int 数据源;
  std::shared_ptr<装备newData> (*取装备)(int 序号);
};

constexpr std::array<装备分类, 4> 各分类{{
    {"查看全部", 1001, 新装备数据C::根据序号获取装备},
    {"查看武器", 1003, 新装备数据C::根据序号获取武器},
    {"查看衣服", 1004, 新装备数据C::根据序号获取衣服},
    {"查看饰品", 1005, 新装备数据C::根据序号获取饰品},
}};

// The first generation's strengthen, by its own chances: 8 in 100 of +3 levels, 27 of +2, else +1.
struct 锤炼结果 {
  int 等级;
  const char* 提示;
};
// The thresholds are cumulative: 7 gives +3, 8 and 34 give +2, and 35 gives +1.
锤炼结果 抽锤炼(int r) {
  if (r < 8) return {3, "超暴击锤炼"};
  if (r < 35) return {2, "暴击锤炼"};
  return {1, "锤炼成功"};
}

}  // namespace

std::shared_ptr<装备newData> 装备管理C::选中装备() {
  if (!instance) return nullptr;
  // Compares the records themselves, so a pick also lapses when a reread has put a new record in
  // that row.
  if (instance->选中行的装备() != instance->装备_) instance->选中(-1);
  return instance->装备_;
}

void 装备管理C::created() {
  UI基类::created();
  instance = this;
  observe(*this, "打造", [this](int index) { 执行强化(index); });
}

void 装备管理C::enabled() {
  选中(-1);
  新装备数据C::装备排序方法();
  UI基类::enabled();
}

void 装备管理C::数据填充() {
  标记分类(0);
  // Set directly, because 标记分类 has already made this the current category and 切换分类 would return
  // early.
  装备列表().数据源序号 = 各分类.front().数据源;
  刷新合成红点();
  Guidance::到达步骤(11);
}

void 装备管理C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  收起面板("操作面板");  // built the first time a piece is chosen
  for (int 分类 = 0; 分类 < engine::count(各分类); ++分类) {
    if (btn.name() == 各分类.at(分类).按钮) 切换分类(分类);
  }
}

void 装备管理C::操作数据源单行(int ID, int /*操作序号*/) {
  // Must come first, since the rest works on the record that this finds. An empty row ends here
  // with nothing shown.
  选中(ID);
  if (!装备_) return;

  const auto 成色 = 装备_->品质();
  button("装备精炼").show(成色 == 品质::金色 || 成色 == 品质::紫色);
  button("装备重铸").show(成色 == 品质::金色 || 成色 == 品质::紫色);
  button("装备进阶").show(成色 == 品质::金色);
  按属性填充(*装备_);
  panel("操作面板").show();
  Guidance::到达步骤(12);
}

// The argument counts rows on the visible page, while 选中 needs the place in the whole category.
void 装备管理C::设置列表选中唯一ID(int 页面序号) { 选中(装备列表().根据页面序号转化真实序号(页面序号)); }

void 装备管理C::刷新合成红点() const {
  const bool 合成红点状态 = std::ranges::any_of(新装备数据C::拥有装备碎片list, &装备碎片newdata::是否满足合成条件);
  button("装备合成").child("红点").show(合成红点状态);
}

void 装备管理C::标记分类(int 分类) {
  上次选中的是 = 分类;
  for (int i = 0; i < engine::count(各分类); ++i) button(各分类.at(i).按钮).child("选中").show(i == 分类);
}

void 装备管理C::切换分类(int 分类) {
  // Stands before the early return, so pressing the current category again also drops the pick.
  选中(-1);
  if (分类 == 上次选中的是) return;
  标记分类(分类);
  装备列表().切换数据源(各分类.at(分类).数据源);
}

void 装备管理C::选中(int 序号) {
  列表选中唯一ID = 序号;
  装备_ = 选中行的装备();
}

std::shared_ptr<装备newData> 装备管理C::选中行的装备() const { return 各分类.at(上次选中的是).取装备(列表选中唯一ID); }

// On the device alone. The index is a place in the older owned list, which its own hub sorts.
void 装备管理C::执行强化(int index) {
  auto& 拥有 = 装备管理器::拥有装备List;
  if (index < 0 || index >= engine::count(拥有)) return;
  const auto 装备 = 拥有.at(index);
  const int 消耗 = Tool计算数字::Toint去除位数(static_cast<float>(装备->等级 * 10), 1);
  if (资源管理器::银两 < 消耗) return UIManager::instance->弹窗提示("碧玉不够,无法锤炼装备");
  // Tested before the gain: at player level 10 a piece of level 40 still passes.
  if (装备->等级 > 4 * 资源管理器::等级) return UIManager::instance->弹窗提示("装备等级已经大于门派等级的4倍");
  资源管理器::use银两(消耗);
  const auto 结果 = 抽锤炼(engine::random().range(0, 100));
  装备->等级 += 结果.等级;
  UIManager::instance->弹窗提示(结果.提示);
  // Clears the pick, sorts again because the level is part of the order, and refills the page.
  enabled();
}
