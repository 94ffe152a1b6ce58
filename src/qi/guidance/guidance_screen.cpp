/*
 * Shows the owned disciples by grade and spends guidance experience to raise one of them. A row's
 * button passes an index, which is turned into a disciple's id through the filter on show; cost
 * and level cap are then checked locally before the store asks the server. The filter is saved for
 * each account and restored when the page is filled.
 */
#include "qi/guidance/guidance_screen.h"

#include <array>

#include "activities/hub/hub_store.h"
#include "core/account.h"
#include "core/ui/paged_list.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "disciples/grade_filters.h"
#include "engine/save.h"
#include "qi/guidance/guidance_store.h"
#include "shell/player/resources.h"

namespace {

constexpr const auto& 筛选表 = 新弟子数据C::品级筛选表;  // by filter value

std::string 筛选存档键() { return 当前角色().发送账号() + "指点筛选"; }

// A saved value outside 0 to 2 reads as 3, so the result can always index the filter table: both 7
// and -1 give 3.
int 存档的筛选() {
  const int 筛选 = engine::save::load(筛选存档键(), 0);
  return 筛选 >= 0 && 筛选 <= 2 ? 筛选 : 3;
}

std::string 括号数量(const 新弟子数据C::弟子组& 组) { return fmt::format("({})", 组.size()); }

}  // namespace

void 指点C::created() {
  UI基类::created();
  observe(*this, "提升一级", [this](int 序号) { 提升一级(序号); });
  observe(*this, "提升五级", [this](int 序号) { 提升五级(序号); });
}

void 指点C::数据填充() {
  using namespace 新弟子数据C;
  text("T弟子数量").set(括号数量(弟子列表));
  text("T甲弟子数量").set(括号数量(甲弟子列表));
  text("T乙弟子数量").set(括号数量(乙弟子列表));
  text("T丙弟子数量").set(括号数量(丙弟子列表));

  // Forces the restored filter to rebuild the list even if it was the last one shown.
  上次选中的筛选是 = -1;
  选择筛选(存档的筛选());

  {
    const 奇遇状态::加载期间 加载;
    指点数据::向服务器读取指点信息();
  }
  text("弟子经验卷").set(指点数据::指点经验值);
}

void 指点C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "查看全部") 查看全部();
  else if (name == "查看甲") 查看甲();
  else if (name == "查看乙") 查看乙();
  else if (name == "查看丙") 查看丙();
  else return;
  // Reached only after a filter button, since a selection made in one list means nothing in the
  // next.
  列表选中唯一ID = -1;
}

void 指点C::选择筛选(int 筛选) {
  if (筛选 == 上次选中的筛选是) return;
  auto& 弟子列表 = list("弟子列表");
  弟子列表.数据源序号 = 筛选表.at(筛选).数据源;
  弟子列表.刷新页面_刷新翻页();
  for (int i = 0; i < engine::count(筛选表); ++i) button(筛选表.at(i).按钮).child("对号").show(i == 筛选);
  上次选中的筛选是 = 筛选;
  engine::save::store(筛选存档键(), 筛选);
}

bool 指点C::选中弟子(int 序号) {
  using namespace 新弟子数据C;
  const auto 弟子 = 上次选中的筛选是 == 1   ? 根据ID获取甲弟子(序号)
                    : 上次选中的筛选是 == 2 ? 根据ID获取乙弟子(序号)
                    : 上次选中的筛选是 == 3 ? 根据ID获取丙弟子(序号)
                                            : 根据ID获取弟子(序号);
  if (!弟子) return false;
  弟子ID = 弟子->唯一ID;
  return true;
}

void 指点C::提升一级(int 序号) {
  if (选中弟子(序号)) 提升(1);
}

void 指点C::提升五级(int 序号) {
  if (选中弟子(序号)) 提升(5);
}

void 指点C::提升(int 级数) {
  const auto& 弟子 = 新弟子数据C::已拥有弟子(弟子ID);
  float 所需 = 0;
  for (int i = 0; i < 级数; ++i) 所需 += GameConfig::弟子升级所需经验(弟子ID, 弟子.弟子等级 + i);
  // Experience the disciple already has counts towards the cost. From level 10, five levels add up
  // the costs of levels 10 to 14; if that is 1000 and the disciple holds 300, 700 guidance
  // experience is enough.
  if (所需 - static_cast<float>(弟子.弟子经验值) > static_cast<float>(指点数据::指点经验值)) {
    return toast("指点经验不足，无法提升");
  }
  // Only the current level meets the cap; the server settles a five-level raise that would pass it.
  if (弟子.弟子等级 >= 资源管理器::等级 * 4) return toast("灵兽等级已达最大等级，无法提升");

  const bool 成功 = 级数 == 1 ? 指点数据::提升一级接口(弟子ID) : 指点数据::提升五级接口(弟子ID);
  if (成功) text("弟子经验卷").set(指点数据::指点经验值);
}
