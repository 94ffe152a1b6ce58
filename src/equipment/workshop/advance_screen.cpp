/*
 * Gathers spare copies of one piece and sends them in a single request to raise its tier. The
 * unique ids chosen so far live in the store's 消耗的装备List, from which the preview, the icons and
 * the request are all built. Opening the page sets the store's 待进阶装备 and empties that list, and
 * adding or removing a copy redraws the page. A successful reply sets the tier, takes the consumed
 * copies out of the store and empties the list again.
 */
#include "equipment/workshop/advance_screen.h"

#include "core/net/answer.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/gear/refining.h"
#include "equipment/workshop/workshop.h"

using namespace 装备进阶;
using 新装备数据C::消耗的装备List;

namespace {

// The request is padded to this length however many ids it carries.
constexpr int 请求长度 = 67;

std::string 减号(int i) { return fmt::format("减号{}", i); }

// Uncultivated pieces of every kind share one 唯一ID, and only one of this kind is gone.
void 移除已消耗装备(int Id, std::int64_t 唯一ID) {
  if (唯一ID != 装备newData::未培养) return 新装备数据C::删除培养过的装备(唯一ID);
  新装备数据C::删除装备(owned::first(新装备数据C::拥有装备List, [&](const 装备newData& 装备) {
    // A worn copy has the same two ids as a spare one, so it is passed over here to keep it from
    // being removed instead.
    return 装备.Id == Id && 装备.唯一ID == 唯一ID && !装备.已穿戴();
  }));
}

}  // namespace

void 装备进阶C::created() {
  UI基类::created();
  operation("选择消耗装备方法", [this] { 选择消耗装备方法(); });
}

void 装备进阶C::enabled() {
  // Set before the base class runs, because the methods below use 装备_ without a null check; with
  // nothing picked the page closes instead.
  装备_ = 装备管理C::选中装备();
  if (!装备_) return 关闭页面();
  UI基类::enabled();
}

void 装备进阶C::数据填充() {
  新装备数据C::待进阶装备 = 装备_;
  消耗的装备List.clear();
  初始化页面();
}

// One tier for each chosen copy: a piece at tier 3 with two copies chosen previews tier 5.
int 装备进阶C::预估阶数() const { return 装备_->进阶等级 + engine::count(消耗的装备List); }

void 装备进阶C::初始化页面() {
  执行填充(*装备_);
  text("现在进阶数").set("{}阶", 装备_->进阶等级);
  text("预估进阶数").set("{}阶", 预估阶数());
  text("属性值_前").set("+{}", 装备_->主数值());
  text("属性值_后").set("+{}", 装备_->进阶N级加成(预估阶数()));
  icon("装备品质图").初始化(通用品质图显示::装备, 装备_->Id);
  for (const auto* name : {"属性图", "属性图2"})
    image(name).set(图集C::转为白字攻防血内(static_cast<int>(装备_->主属性())));
  显示消耗装备();
}

void 装备进阶C::显示消耗装备() const {
  for (int i = 0; i < 消耗上限; ++i) {
    const bool 已选 = i < engine::count(消耗的装备List);
    auto& 图 = icon(fmt::format("消耗装备品质图{}", i));
    if (已选) 图.初始化(通用品质图显示::装备, 装备_->Id);
    图.node().show(已选);
    button(减号(i)).show(已选);
  }
}

void 装备进阶C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "关闭装备列表按钮") panel("装备列表").hide();
  else if (name == "关闭进阶结果按钮") panel("进阶结果").hide();
  else if (name == "进阶按钮") 进阶按钮();
  for (int i = 0; i < 消耗上限; ++i) {
    if (name == 减号(i)) 删除消耗装备(i);
  }
}

void 装备进阶C::选择消耗装备方法() {
  // The chosen copies count towards the limit, so a piece at tier 8 with two chosen can take no
  // third.
  if (预估阶数() >= 最高阶) return toast("装备最高可进阶10阶!");
  if (engine::count(消耗的装备List) >= 消耗上限) return toast("一次最多消耗{}件装备!", 消耗上限);
  if (新装备数据C::获得进阶可消耗装备数量() < 1) return toast("当前没有可消耗装备!");
  list().刷新页面_刷新翻页();
  panel("装备列表").show();
}

void 装备进阶C::操作数据源单行(int ID, int 操作序号) {
  if (操作序号 == 0) 添加消耗装备(ID);
}

void 装备进阶C::添加消耗装备(int index) {
  const auto 装备 = 新装备数据C::根据序号获取进阶可消耗装备(index);
  if (!装备) return;
  if (std::ranges::count(消耗的装备List, 装备->唯一ID) > 0) return toast("该装备已在消耗列表中!");
  消耗的装备List.push_back(装备->唯一ID);
  panel("装备列表").hide();
  初始化页面();
}

void 装备进阶C::删除消耗装备(int i) {
  if (i >= engine::count(消耗的装备List)) return;
  消耗的装备List.erase(消耗的装备List.begin() + i);
  初始化页面();
}

void 装备进阶C::进阶按钮() {
  if (消耗的装备List.empty()) return toast("请选择消耗的装备!");
  if (装备_->进阶等级 >= 最高阶) return toast("进阶已达最大层次!");
  向服务器发送进阶();
}

void 装备进阶C::向服务器发送进阶() {
  auto 请求 = Frame(185).i64(装备_->唯一ID).u8(engine::count(消耗的装备List));
  for (const auto 唯一ID : 消耗的装备List) 请求.i64(唯一ID);
  进阶返回处理(服务器请求C::提交byte(请求.padTo(请求长度)));
}

void 装备进阶C::进阶返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,装备进阶未成功,请稍后重试!")) return;
  // The tier comes from the server and replaces the old one; the preview is not used for it.
  装备_->进阶等级 = reply.i16();
  装备工坊::属性已变(*装备_);
  for (const auto 唯一ID : 消耗的装备List) 移除已消耗装备(装备_->Id, 唯一ID);
  // Emptied before the redraw, or the preview would add the consumed copies to the new tier once
  // more.
  消耗的装备List.clear();
  panel("进阶结果").show();
  初始化页面();  // which fills the result from the piece too
  text("名字2").set(装备_->名字());
}
