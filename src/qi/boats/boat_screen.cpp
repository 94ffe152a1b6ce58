/*
 * Drives the treasure trip screen, from filling the slots to showing what came back. The player's
 * choices are written straight into the shared state of 行舟数据, which the store's requests then
 * read, and the page is redrawn from that state after a change. The state runs from idle to under
 * way when the server accepts a start, to time up when the local countdown ends, and back to idle
 * on collection. Slots and tokens can be altered only while it is idle.
 */
#include "qi/boats/boat_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "activities/hub/hub_store.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "data/disciple_table.h"
#include "disciples/grade_filters.h"
#include "disciples/roster/detail_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/hint_screen.h"

namespace {

using namespace 行舟数据;

constexpr const auto& 筛选表 = 新弟子数据C::品级筛选表;  // by filter value

std::string 位(std::string_view 名字, int 位置) { return fmt::format("{}{}", 名字, 位置); }

// In percent: a gold disciple brings half again, a violet one a quarter, and each token as much once more.
int 收益加成(int 弟子ID, int 行舟令) {
  const auto 品质 = GameConfig::get弟子元Data(弟子ID).品质;
  const int 基础 = 品质 == 品质::金色 ? 150 : 品质 == 品质::紫色 ? 125 : 100;
  // A violet disciple with two tokens gives 125 + 200, shown as 325%.
  return 基础 + 行舟令 * 100;
}

std::string 括号数量(const 新弟子数据C::弟子组& 组) { return fmt::format("({})", 组.size()); }

}  // namespace

void 行舟C::created() {
  UI基类::created();
  operation("选择弟子方法", [this](int 位置) { 选择弟子方法(位置); });
  operation("添加行舟令方法", [this](int 位置) { 添加行舟令方法(位置); });
  operation("重置位置方法", [this](int 位置) { 重置位置方法(位置); });
}

void 行舟C::数据填充() {
  {
    // The braces end the loading period before the page is redrawn. A failed read is not an error
    // here: the page then shows the state already held.
    const 奇遇状态::加载期间 加载;
    向服务器读取资源信息();
  }
  刷新页面数据();
}

void 行舟C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "行舟按钮") 行舟方法();
  else if (name == "收宝按钮") 收宝();
  else if (name == "查看全部") 按全部按钮();
  else if (name == "查看甲") 按甲按钮();
  else if (name == "查看乙") 按乙按钮();
  else if (name == "查看丙") 按丙按钮();
  else if (name == "退出弟子选择") panel("弟子选择页面").hide();
  else if (name == "确认结果按钮") panel("行舟结果页面").hide();
}

void 行舟C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  if (操作序号 == 0) 确认选择弟子方法(ID);
  else if (操作序号 == 1) 打开弟子详情页面(ID);
}

void 行舟C::刷新页面数据() const {
  const bool 空闲中 = 当前行舟状态 == 空闲;
  for (int i = 0; i < 位置数; ++i) {
    const int 弟子ID = 行舟弟子.at(i);
    const auto 品质图 = image(位("品质图", i));
    const auto 寻宝符按钮 = button(位("使用寻宝符按钮", i)).image();
    // An empty slot holds 0 and leaves the loop here, since the quality icon and the yield below
    // both need a disciple's id.
    if (弟子ID < 1) {
      品质图.hide();
      寻宝符按钮.set(image("按钮图0").picture());
      button(位("重置行舟", i)).hide();
      text(位("T收益加成", i)).set("0%");
      continue;
    }
    品质图.show();
    品质图.get<通用品质图显示>().初始化(通用品质图显示::弟子, 弟子ID);
    寻宝符按钮.set(image(空闲中 ? "按钮图1" : "按钮图0").picture());
    button(位("重置行舟", i)).show(空闲中);
    text(位("T收益加成", i)).set("{}%", 收益加成(弟子ID, 使用行舟令数量.at(i)));
  }
  text("T行舟令数量").set(背包config::获取道具数量(寻宝符ID));
  // The VIP level is itself the day's token limit: at level 3 with one token used this reads 1/3.
  text("T今日使用数量").set("{}/{}", 今日已使用行舟令数量, 资源管理器::Vip等级);

  button("行舟按钮").show(当前行舟状态 == 空闲);
  button("收宝按钮").show(当前行舟状态 == 时间已到);
  if (当前行舟状态 != 行舟中) text("寻宝倒计时").set("");

  非强制引导C::首次提示("首次进入寻宝");
}

void 行舟C::fixedStep() {
  if (当前行舟状态 == 行舟中) 刷新倒计时();
}

// Runs on each fixed step while the trip is out. It can be const although it ends the trip,
// because the state belongs to the namespace and not to the screen.
void 行舟C::刷新倒计时() const {
  const auto 已过 = QRTM::数学工具::获取系统时间戳() - 行舟开始时间戳;
  if (持续时间 <= static_cast<float>(已过)) {
    当前行舟状态 = 时间已到;
    刷新页面数据();
    // Must follow the redraw, which blanks this text in any state but under way.
    text("寻宝倒计时").set("寻宝已完成");
    return;
  }
  const auto 剩余 = static_cast<std::int64_t>(持续时间) - 已过;
  // With 9400 seconds left this gives 9400 / 3600 = 2 hours and 2200 / 60 = 36 minutes; odd
  // seconds are dropped.
  text("寻宝倒计时").set("{}小时{}分钟", 剩余 / 3600, 剩余 % 3600 / 60);
}

void 行舟C::选择弟子方法(int 位置) {
  // Collecting leaves the day's mark set, so this test still bars a second trip once the state is
  // idle again.
  if (今日行舟状态 >= 1) return toast("今日已经寻过宝了，明天再来吧");
  if (当前行舟状态 >= 1) return toast("当前正在寻宝！");
  // A filled slot ignores the press; it has to be reset before another disciple can take it.
  if (行舟弟子.at(位置) > 0) return;

  // No filter has the value -1, so the call below cannot return early as a repeat and the list is
  // rebuilt at each opening.
  查看列表甲乙 = -1;
  当前选择弟子位置 = 位置;
  panel("弟子选择页面").show();
  using namespace 新弟子数据C;
  text("T弟子数量").set(括号数量(弟子列表));
  text("T甲弟子数量").set(括号数量(甲弟子列表));
  text("T乙弟子数量").set(括号数量(乙弟子列表));
  text("T丙弟子数量").set(括号数量(丙弟子列表));
  按全部按钮();
}

void 行舟C::选择筛选(int 筛选) {
  if (筛选 == 查看列表甲乙) return;
  查看列表甲乙 = 筛选;
  auto& 弟子列表 = list("弟子列表");
  弟子列表.数据源序号 = 筛选表.at(筛选).数据源;
  弟子列表.刷新页面_刷新翻页();
  for (int i = 0; i < engine::count(筛选表); ++i) button(筛选表.at(i).按钮).child("对号").show(i == 筛选);
}

// The row reports its index in the list on show, not a disciple's id, so the lookup has to use the
// group that the current filter displays. The same index under another filter means another
// disciple.
新弟子数据C::弟子指针 行舟C::筛选中的弟子(int 序号) const {
  using namespace 新弟子数据C;
  switch (查看列表甲乙) {
    case 0: return 根据ID获取弟子(序号);
    case 1: return 根据ID获取甲弟子(序号);
    case 2: return 根据ID获取乙弟子(序号);
    default: return 根据ID获取丙弟子(序号);
  }
}

void 行舟C::确认选择弟子方法(int 序号) {
  const auto 弟子 = 筛选中的弟子(序号);
  if (!弟子) return;
  // The search covers all slots, so one disciple cannot sail twice.
  if (std::ranges::count(行舟弟子, 弟子->唯一ID) > 0) return toast("不可重复选择灵兽寻宝");
  行舟弟子.at(当前选择弟子位置) = 弟子->唯一ID;
  panel("弟子选择页面").hide();
  刷新页面数据();
}

void 行舟C::打开弟子详情页面(int 序号) const {
  if (const auto 弟子 = 筛选中的弟子(序号)) 弟子详情C::查看(弟子);
}

void 行舟C::添加行舟令方法(int 位置) {
  if (当前行舟状态 >= 1) return toast("寻宝中,无法使用");
  if (背包config::获取道具数量(寻宝符ID) < 1) return toast("库存寻宝符不足");
  if (今日已使用行舟令数量 >= 资源管理器::Vip等级) return toast("使用寻宝符数量已达上限");
  // The slot's count and the day's count rise together, which lets a reset take exactly the slot's
  // share back.
  ++使用行舟令数量.at(位置);
  ++今日已使用行舟令数量;
  刷新页面数据();
}

void 行舟C::重置位置方法(int 位置) {
  if (当前行舟状态 >= 1) return;
  // With three tokens used today and two of them here, one remains. The floor of 0 guards the
  // total, which comes from the server and is not summed from the slots.
  今日已使用行舟令数量 = std::max(0, 今日已使用行舟令数量 - 使用行舟令数量.at(位置));
  行舟弟子.at(位置) = 0;
  使用行舟令数量.at(位置) = 0;
  刷新页面数据();
}

void 行舟C::行舟方法() {
  if (今日行舟状态 >= 1) return toast("今日已经寻过宝了，明天再来吧");
  if (当前行舟状态 >= 1) return toast("当前正在寻宝！");
  if (std::ranges::none_of(行舟弟子, [](int id) { return id > 0; })) return toast("未选择灵兽，无法开始寻宝！");
  if (行舟接口()) 刷新页面数据();
}

void 行舟C::收宝() {
  const auto 归来 = 完成行舟接口();
  // No value means the request failed, and the page stays as it was. An empty list is still a
  // success and goes on.
  if (!归来) return;
  展示结果页面(*归来);
  刷新页面数据();
  奇遇状态::熄灭红点(奇遇状态::寻宝红点);
}

// Only displays: the store has already credited the rewards. The template's rows are fixed in
// number, so spare ones are hidden.
void 行舟C::展示结果页面(const std::vector<归来弟子>& 归来) const {
  panel("行舟结果页面").show();
  const auto 结果行 = panel("寻宝结果父物体").children();
  for (int i = 0; i < engine::count(结果行); ++i) {
    const auto& 行 = 结果行.at(i);
    if (i >= engine::count(归来)) {
      行.hide();
      continue;
    }
    const auto& 一个 = 归来.at(i);
    行.show();
    行.child("品质图").get<通用品质图显示>().初始化(通用品质图显示::弟子, 一个.弟子ID);
    行.child("结果").child("金叶子").show(一个.奖励.size() > 2);
    // Rows are reused, so a reward this disciple did not bring would otherwise leave an earlier
    // number standing.
    for (const auto* 数量 : {"玄石数量", "金叶子数量", "指点数量"}) 行.text(数量).set("0");
    for (const auto& 奖励 : 一个.奖励) {
      if (奖励.类型() == 奖励类型::银两) 行.text("玄石数量").set(奖励.奖励num);
      else if (奖励.类型() == 奖励类型::金叶子) 行.text("金叶子数量").set(奖励.奖励num);
      else if (奖励.类型() == 奖励类型::高人传授) 行.text("指点数量").set(奖励.奖励num);
    }
  }
}
