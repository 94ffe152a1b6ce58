/*
 * Shows the daily prayer and the fruit page, while the prayer state and the fruit counts live in
 * 参拜数据. Showing the screen lets the store refresh the prayer state and then draws from it. On the
 * fruit page a disciple row sets 服用果实弟子ID and the fruit cells toggle ids in 选择服用果实List; 服用果实 needs
 * both before it sends anything.
 */
#include "activities/worship/worship_screen.h"

#include <array>

#include "activities/hub/hub_store.h"
#include "activities/worship/worship_store.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/worship_fruit_table.h"
#include "disciples/disciple_store.h"
#include "engine/markup.h"

using namespace 参拜数据;
using 参拜Config::果实config;

namespace {

// By the number of prayers.
constexpr std::array 参拜进度{0.f, 0.26f, 0.58f, 1.f};

std::string 效果(const 参拜Config::果实元数据& 果实) { return fmt::format("{}+{}", 果实.属性名字(), 果实.功能数值); }

}  // namespace

void 参拜C::created() {
  UI基类::created();
  operation("选择果实方法", [this] { 选择果实方法(Button::lastPressed()); });
}

void 参拜C::数据填充() {
  向服务器读取参拜信息();
  刷新页面数据();
}

void 参拜C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "参拜按钮") 祈雨();
  else if (name == "果实按钮") 初始化果实页面();
  else if (name == "关闭果实按钮") panel("果实页面").hide();
  else if (name == "选择服丹弟子") panel("选择弟子页面").show();
  else if (name == "退出选择弟子页面") panel("选择弟子页面").hide();
  else if (name == "服用果实按钮") 服用果实();
  else if (name == "确认服用结果") panel("服用果实结果").hide();
  else if (name == "关闭奖励详情按钮") panel("奖励详情").hide();
}

void 参拜C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  if (操作序号 == 0) 选择服用果实弟子(ID);
}

void 参拜C::刷新页面数据() const {
  // The table covers 0 to 3 prayers, so 2 gives 0.58; a higher count leaves the bar as it was.
  if (已参拜次数 < engine::count(参拜进度)) image("进度条").setFill(参拜进度.at(已参拜次数));
  button("参拜按钮").image().set(图集C::参拜按钮图.at(今日参拜情况));
  button("参拜按钮").setLabel(今日参拜情况 == 1 ? "今日已祈雨" : "祈雨");
}

void 参拜C::祈雨() const {
  if (今日参拜情况 == 1) return toast("今日已经祈雨过了!请明日再来");
  if (!参拜接口()) return;
  刷新页面数据();
  奇遇状态::熄灭红点(奇遇状态::参拜红点);
}

void 参拜C::初始化果实页面() {
  panel("果实页面").show();
  // Fetched before the cells are drawn from 果实列表. The disciple chosen at an earlier opening is
  // dropped.
  获取果实列表接口();
  服用果实弟子ID = -1;
  初始化服用果实弟子();
  初始化果实列表();
}

void 参拜C::初始化服用果实弟子() const {
  image("品质头像").show(服用果实弟子ID >= 0);
  if (服用果实弟子ID >= 0) icon("品质头像").初始化(通用品质图显示::弟子, 服用果实弟子ID);
}

void 参拜C::初始化果实列表() {
  // The ticks go together with the cells that showed them, or fruits could be fed that no longer
  // look chosen.
  选择服用果实List.clear();
  const auto 父物体 = panel("果实父物体");
  父物体.destroyChildren();
  for (const auto& [id, 数量] : 果实列表) {
    const auto 格 = panel("果实预制体").clone(父物体);
    格.child("品质图").get<通用品质图显示>().初始化(通用品质图显示::果实, id);
    格.text("果实名字").set(果实config.at(id).果实名字);
    格.text("果实效果").set(效果(果实config.at(id)));
    格.text("果实数量").set(数量);
    // The name carries the fruit id, which 选择果实方法 parses back when the cell is pressed.
    格.setName(std::to_string(id));
    格.show();
  }
}

void 参拜C::选择服用果实弟子(int 序号) {
  // The row number is only a position in 弟子列表; what is kept is the disciple's own id.
  服用果实弟子ID = 新弟子数据C::弟子列表.at(序号)->唯一ID;
  初始化服用果实弟子();
  panel("选择弟子页面").hide();
}

void 参拜C::选择果实方法(const Node& 格) {
  const int id = engine::parseInt(格.name());
  // Erasing doubles as the test: with 3 and 5 ticked, pressing 5 removes one entry and hides its
  // mark, and pressing it again removes none, so 5 is added.
  const bool 选中 = std::erase(选择服用果实List, id) == 0;
  if (选中) 选择服用果实List.push_back(id);
  格.child("选中").show(选中);
}

void 参拜C::服用果实() {
  if (服用果实弟子ID < 0) return toast("请选择服用果实灵兽");
  if (选择服用果实List.empty()) return toast("请选择需要服用的果实");
  if (!服用果实接口(服用果实弟子ID, 选择服用果实List)) return;

  panel("服用果实结果").show();
  const auto 父物体 = panel("服用结果父物体");
  父物体.destroyChildren();
  // The result lines must be made before 初始化果实列表 below, which empties this list.
  for (const int id : 选择服用果实List) {
    const auto 行 = text("T服用结果").clone(父物体).text();
    行.set("服用{}果实 {}", 果实config.at(id).果实名字, 效果(果实config.at(id)));
    行.show();
  }
  初始化果实列表();
}
