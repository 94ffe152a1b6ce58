/*
 * Drives the choosers and detail panels with which one slot is dressed. Buttons arrive by name in
 * 点击按钮, while a row picked in a chooser arrives as an observed event carrying its row number. Both
 * act on the remembered slot, kind of gear, art place and qi place, so these must be set before a
 * chooser opens. Each change sends a blocking request and hands the outcome to 变动结束, where the
 * derived screen repaints or reports the failure.
 */
#include "battle/lineup/slot_screen.h"

#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "equipment/art_growth/comprehension_screen.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"

namespace {

using namespace 阵容请求;

constexpr int 武器数据源 = 1003;  // Clothes and accessories follow.

// Buttons that do nothing but show or hide a panel.
const std::map<std::string, std::string> 打开的面板 = {
    {"更换武功按钮", "武功列表"},
    {"查看第四武功详情按钮", "第四武功详情"},
    {"查看缘分说明按钮", "缘分说明详情"},
};
const std::map<std::string, std::string> 关闭的面板 = {
    {"关闭装备详情按钮", "装备详情"},
    {"关闭装备列表按钮", "装备选择"},
    {"关闭武功详情按钮", "武功详情"},
    {"关闭武功列表按钮", "武功列表"},
    {"关闭第四武功详情按钮", "第四武功详情"},
    {"关闭武功秘诀列表按钮", "武功秘诀列表"},
    {"关闭真气页面", "真气页面"},
    {"关闭真气详情按钮", "真气详情"},
    {"关闭真气装备列表按钮", "真气装备列表"},
    {"取消筛选按钮", "筛选面板"},
    {"关闭缘分详情", "缘分详情"},
    {"关闭缘分说明详情按钮", "缘分说明详情"},
};

// The row counts within the list of that one kind, so the kind must be the one the chooser is
// showing.
std::shared_ptr<装备newData> 列表中的装备(装备品种 品种, int 行) {
  if (品种 == 装备品种::武器) return 新装备数据C::根据序号获取武器(行);
  return 品种 == 装备品种::衣服 ? 新装备数据C::根据序号获取衣服(行) : 新装备数据C::根据序号获取饰品(行);
}

}  // namespace

void 阵容位页面::created() {
  UI基类::created();
  observe(*this, "装备给弟子", [this](int 行) { 装备给弟子(行); });
  observe(*this, "装备武功给弟子", [this](int 行) { 装备武功给弟子(行); });
  observe(*this, "装备真气", [this](int 行) { 装备真气(行); });
}

void 阵容位页面::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The two tables are tried first, then the named actions. Any name left over goes to the filter
  // as one of its toggles.
  if (打开的面板.contains(name)) panel(打开的面板.at(name)).show();
  else if (关闭的面板.contains(name)) panel(关闭的面板.at(name)).hide();
  else if (name == "更换装备按钮") 打开装备列表();
  else if (name == "卸下装备按钮") 变动结束(变动::卸下装备, 向服务器发送卸下装备(弟子所在位置, 当前装备品种));
  else if (name == "卸下武功按钮") 卸下武功方法();
  else if (name == "更换真气按钮") 打开真气列表();
  else if (name == "卸下真气按钮") 变动结束(变动::卸下真气, 向服务器发送卸下真气(弟子所在位置, 当前点击槽位));
  else if (name == "筛选按钮") 打开筛选();
  else if (name == "确认筛选按钮") 确认筛选();
  else 筛选.切换(btn);
}

void 阵容位页面::打开装备列表() {
  panel("装备选择").show();
  // Relies on the enum counting weapon, clothes and accessory up from 0: clothes, as 1, use source
  // 1004. The same values are sent to the server when gear is removed.
  list("装备列表").切换数据源(武器数据源 + static_cast<int>(当前装备品种));
}

void 阵容位页面::显示装备详情() {
  const auto 装备 = 新装备数据C::根据唯一ID获取装备(所穿装备(弟子所在位置, 当前装备品种));
  // With nothing worn there, the panel is not opened.
  if (!装备) return;
  panel("装备详情").show();
  icon("装备详情图").初始化(通用品质图显示::装备, 装备->Id);
  text("装备详情名字").set(装备->名字());
  text("装备详情等级").set(装备->等级);
  image("攻防血内白字图").set(图集C::转为白字攻防血内(装备->property("攻防血内白字图").integer()));
  image("装备详情品质白字图").set(图集C::转为白字甲乙(static_cast<int>(装备->品质())));
  text("装备详情主数值").set(装备->主数值());
}

// Two of these screens may be open at once, and only the one whose chooser is shown is meant.
void 阵容位页面::装备给弟子(int 行) {
  const auto 装备 = 列表中的装备(当前装备品种, 行);
  if (!装备 || !面板显示中("装备选择")) return;
  // Only a piece on this very slot is refused. One worn by another slot is moved over, and the
  // request's handler clears the old place.
  if (装备->装备的阵容位置 == 弟子所在位置) return toast("该灵兽已装有此装备!");
  变动结束(变动::穿装备, 向服务器发送穿装备(弟子所在位置, 当前装备品种, *装备));
}

void 阵容位页面::装备武功给弟子(int 行) {
  const auto 武功 = 武功数据C::根据序号获得一个武功data(行);
  if (!武功 || !面板显示中("武功列表")) return;
  // The wording comes from the derived screen. It is passed as an argument, so braces in it are
  // not taken for format fields.
  if (判断其它槽位是否有相同武功(弟子所在位置, 武功->Id, 查看武功槽位)) return toast("{}", 重复武功提示());
  变动结束(变动::穿武功, 向服务器发送穿武功(弟子所在位置, 查看武功槽位, *武功));
}

void 阵容位页面::装备真气(int 行) {
  // Tested before the lookup, since the row has meaning only in the filtered list that this
  // chooser shows.
  if (!面板显示中("真气装备列表")) return;
  const auto 真气 = 真气数据::根据序号获取筛选真气(行);
  // Unlike gear, qi worn by any slot is refused, because the handler does not take it off its
  // former wearer.
  if (真气->装备的阵容位置 != 真气运行Data::未装备) return toast("请先卸下真气");
  变动结束(变动::穿真气, 向服务器发送穿真气(弟子所在位置, 当前点击槽位, *真气));
}

void 阵容位页面::卸下武功方法() { 变动结束(变动::卸下武功, 向服务器发送卸下武功(弟子所在位置, 查看武功槽位)); }

void 阵容位页面::打开天赋参悟(int 弟子ID) { 参悟C::打开天赋武功(弟子ID); }

bool 阵容位页面::读取真气() const {
  // The request is sent only when the slot is not yet read. A change to the lineup clears the
  // mark, so the next call asks the server again.
  return 阵容数据::阵容真气Ary.at(弟子所在位置).已读取 || 向服务器获取当前阵容真气(弟子所在位置);
}

// Call 读取真气 first: until it succeeds, the ids may be empty or left from before the last change.
真气数据::真气 阵容位页面::槽位真气(int 槽位) const {
  const auto id = 阵容数据::阵容真气Ary.at(弟子所在位置).真气id.at(槽位);
  // Counting reads the list if it is out of date.
  return id > 0 && 真气数据::获取真气数量() > 0 ? 真气数据::根据ID获取真气(id) : nullptr;
}

void 阵容位页面::打开真气槽位(int 槽位) {
  // Remembered for later steps: both wearing a chosen qi and the remove button use this place.
  当前点击槽位 = 槽位;
  if (const auto 真气 = 槽位真气(槽位)) 显示真气详情(*真气);
  else 打开真气列表();
}

void 阵容位页面::打开真气列表() {
  // Every opening starts from a fresh filter, so an earlier choice does not hide rows.
  真气数据::初始化筛选条件();
  panel("真气装备列表").show();
  list("真气列表").刷新页面_刷新翻页();
}

void 阵容位页面::显示真气详情(const 真气运行Data& 真气) const {
  panel("真气详情").show();
  text("真气详情名字").set(真气.真气name_不带锁定());
  text("真气详情等级").set(真气.真气等级);
  for (int 行 = 0; 行 < 3; ++行) {
    const auto 加成 = 真气.加成(行);
    const auto 图 = image(fmt::format("真气详情加成{}", 行));
    图.show(加成.类型 != 真气加成类型::无);
    if (!图.shown()) continue;
    // The pictures start at the first real type, so type 1 takes picture 0. 无 has been skipped
    // above and never reaches this.
    图.set(图集C::真气加成图.at(static_cast<int>(加成.类型) - 1));
    图.setSize(加成.一级属性() ? Vec2{100, 100} : Vec2{113, 71});
    text(fmt::format("T真气详情加成{}", 行)).set(加成.文字(加成.当前加成));
  }
}

void 阵容位页面::打开筛选() {
  筛选.初始化筛选条件(*this);
  panel("筛选面板").show();
}

void 阵容位页面::确认筛选() {
  // The list is reloaded only if 确认筛选方法 returns true, but the panel closes either way.
  if (筛选.确认筛选方法()) list("真气列表").刷新页面_刷新翻页();
  panel("筛选面板").hide();
}
