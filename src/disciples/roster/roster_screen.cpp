/*
 * Lists the disciples under a saved grade filter and opens the screens that work on one of them. A
 * row press stores its index in 列表选中唯一ID, and 选中弟子() turns this into a record through the list of
 * the current filter. Index and filter therefore belong together: sorting or choosing a filter
 * drops the selection. The filter is kept per account and applied again at each fill.
 */
#include "disciples/roster/roster_screen.h"

#include <algorithm>

#include "core/account.h"
#include "core/ui/paged_list.h"
#include "data/awakening_table.h"
#include "data/quality.h"
#include "disciples/grade_filters.h"
#include "disciples/roster/detail_screen.h"
#include "engine/save.h"

namespace {

using 新弟子数据C::品级筛选, 新弟子数据C::筛选全部, 新弟子数据C::筛选丙;
// The place in this table is what the save holds.
constexpr const auto& 筛选表 = 新弟子数据C::品级筛选表;
constexpr int 续命等级 = 70;

std::string 筛选存档键() { return 当前角色().发送账号() + "弟子筛选"; }

int 存档中的筛选() {
  // Without a save the filter is 0, the full list. A saved value outside 0 to 3, such as -2 or 7,
  // becomes 3.
  const int 筛选 = engine::save::load(筛选存档键(), 筛选全部);
  return 筛选 >= 筛选全部 && 筛选 <= 筛选丙 ? 筛选 : 筛选丙;
}

void 打开觉醒(const 弟子newData& 弟子) {
  if (!GameConfig::弟子觉醒config.contains(弟子.唯一ID)) return toast("该弟子还未开放觉醒!");
  UIManager::instance->OpenUI_不关闭其他UI("弟子觉醒", std::to_string(弟子.唯一ID));
}

void 打开续命(const 弟子newData& 弟子) {
  // Level 69 is refused and level 70 let through.
  if (弟子.弟子等级 < 续命等级) return toast("弟子达到70级可增命");
  UIManager::instance->OpenUI_不关闭其他UI("弟子续命", std::to_string(弟子.唯一ID));
}

}  // namespace

新弟子数据C::弟子指针 弟子UIC::选中弟子() {
  if (!instance || instance->列表选中唯一ID < 0) return nullptr;
  const auto& 列表 = 筛选表.at(instance->上次选中的筛选是).列表;
  // The list may have become shorter since the press, so an index past its end counts as no
  // selection.
  return instance->列表选中唯一ID < engine::count(列表) ? 列表.at(instance->列表选中唯一ID) : nullptr;
}

void 弟子UIC::created() {
  instance = this;
  UI基类::created();
}

void 弟子UIC::enabled() {
  // Sorting moves disciples to other rows, so an index kept from before could point at a different
  // one.
  新弟子数据C::弟子列表排序方法();
  列表选中唯一ID = -1;
  UI基类::enabled();
}

void 弟子UIC::数据填充() {
  刷新数量();
  刷新招募红点();
  // Forgetting the last filter gets 应用筛选 past its early return, so the list is given its source
  // even when the saved filter is unchanged.
  上次选中的筛选是 = -1;
  应用筛选(存档中的筛选());
}

void 弟子UIC::刷新数量() const {
  for (const auto& 筛选 : 筛选表) text(筛选.数量文本).set("({})", 筛选.列表.size());
}

void 弟子UIC::刷新招募红点() const {
  // The button's second child is the red dot, lit while at least one soul can be recruited.
  button("弟子招募").child(1).show(std::ranges::any_of(新弟子数据C::弟子魂魄列表, &弟子魂魄newData::招募按钮开关));
}

void 弟子UIC::应用筛选(int 筛选) {
  if (上次选中的筛选是 == 筛选) return;
  const auto& 所选 = 筛选表.at(筛选);
  弟子列表().切换数据源(所选.数据源);
  // Comparing addresses works because both references point into the same table; exactly one tick
  // is shown.
  for (const auto& 行 : 筛选表) button(行.按钮).child("对号").show(&行 == &所选);
  上次选中的筛选是 = 筛选;
  engine::save::store(筛选存档键(), 筛选);
}

void 弟子UIC::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  const auto 弟子 = 选中弟子();
  if (!弟子) return;
  if (操作序号 == 0) 打开操作面板(*弟子);
  else if (操作序号 == 1) 弟子详情C::查看(弟子);
}

void 弟子UIC::打开操作面板(const 弟子newData& 弟子) {
  按属性填充(弟子);
  panel("操作面板").show();
  panel("突破红点").show(弟子.红点());
  button("弟子飞升").hide();
  button("弟子觉醒").show(弟子.品质() == static_cast<int>(品质::金色));
}

void 弟子UIC::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  // The panel is put away on each press, but the selection stays, so its buttons still find their
  // disciple below.
  收起面板("操作面板");

  const auto name = btn.name();
  const auto 筛选 = std::ranges::find(筛选表, name, &品级筛选::按钮);
  if (筛选 != 筛选表.end()) {
    应用筛选(static_cast<int>(筛选 - 筛选表.begin()));
    // Cleared even when the filter already ticked is pressed again, where 应用筛选 itself does
    // nothing.
    列表选中唯一ID = -1;
  } else if (const auto 弟子 = 选中弟子()) {
    if (name == "弟子觉醒") 打开觉醒(*弟子);
    else if (name == "弟子续命") 打开续命(*弟子);
  }
}
