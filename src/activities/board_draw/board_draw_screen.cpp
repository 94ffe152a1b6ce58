/*
 * Runs the page where the player pays for pieces, wins a reward with each and claims three fixed
 * rewards. Filling the page asks the server for the state and then redraws from 棋局数据. The buttons
 * check funds and counts locally, call the store and redraw only on success. The third tier's
 * count is worked out during the redraw, so the bar and the checks depend on it.
 */
#include "activities/board_draw/board_draw_screen.h"

#include "activities/board_draw/board_draw_store.h"
#include "core/rewards/reward_data.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "data/equipment_table.h"
#include "shell/player/resources.h"

using namespace 棋局数据;

namespace {

constexpr int 十子价格倍数 = 10;
constexpr std::int64_t 一天 = 86400;

}  // namespace

void 棋局C::created() {
  UI基类::created();
  operation("打开金色装备特殊预览", [this] { 打开特殊预览(金色装备list); });
  operation("打开紫色装备特殊预览", [this] { 打开特殊预览(紫色装备list); });
}

void 棋局C::数据填充() {
  向服务器读取棋局信息();
  // Runs even after a failed reading: the page then shows the last known state, or stays as it is
  // if there was none.
  刷新页面数据();
}

void 棋局C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "银两下子") 银两下子();
  else if (name == "下一子按钮") 下一子();
  else if (name == "下十子按钮") 下十子();
  else if (name == "领取按钮0") 领取固定奖励(1);
  else if (name == "领取按钮1") 领取固定奖励(2);
  else if (name == "领取按钮2") 领取固定奖励(3);
  else if (name == "关闭奖励详情按钮") panel("奖励详情").hide();
  else if (name == "关闭特殊预览按钮") panel("特殊预览页面").hide();
}

void 棋局C::fixedStep() {
  if (node().shown()) 刷新倒计时();
}

float 棋局C::get进度值() const {
  // The scale changes along the way: 50 pieces fill 50/300, a sixth; 100 fill 100/200, a half; 150
  // of 150 fill the whole bar.
  const int 分母 = 已下棋数 <= 60 ? 300 : 已下棋数 < 110 ? 200 : 本次三档所需次数;
  return static_cast<float>(已下棋数) / static_cast<float>(分母);
}

void 棋局C::刷新页面数据() {
  if (!已读取) return;
  text("T已下次数").set("已取宝:{}", 已下棋数);
  // These are only node names; the counts required are 50, 100 and then 150 or 220.
  const std::array 档名{"T60次奖励", "T120次奖励", "T300次奖励"};
  for (int i = 0; i < engine::count(档名); ++i) {
    const auto& 奖励 = 固定奖励ary.at(i);
    text(档名.at(i)).set(奖励Data::根据类型id获取name(奖励.奖励类型, 奖励.奖励id, 0));
  }
  for (int i = 0; i < engine::count(固定奖励领取所需次数); ++i) {
    text(fmt::format("T领取次数{}", i)).set("{}次", 固定奖励领取所需次数.at(i));
  }

  // The third tier asks for more when its reward is gold. An id outside the table counts as purple.
  const auto 三档装备 = GameConfig::装备config.find(std::to_string(固定奖励ary.at(2).奖励id));
  const bool 金色 = 三档装备 != GameConfig::装备config.end() && 三档装备->second.品质 == 品质::金色;
  // Must be set before 刷新固定奖励 and get进度值 run below, as both read it.
  本次三档所需次数 = 金色 ? 金色饰品所需次数 : 紫色饰品所需次数;
  text("T领取次数2").set("{}次", 本次三档所需次数);
  下子所需银两 = 10000;
  下子所需元宝 = 100;

  icon("固定奖励1").初始化(通用品质图显示::道具, 固定奖励ary.at(0).奖励id);
  icon("固定奖励2").初始化(通用品质图显示::装备, 固定奖励ary.at(1).奖励id);
  icon("固定奖励3").初始化(通用品质图显示::装备, 固定奖励ary.at(2).奖励id);
  刷新固定奖励();

  // The day's first piece costs 碧玉; the buttons for paid pieces appear once it is used.
  const bool 银两开放 = 今日已下银两次数 < 1;
  button("银两下子").show(银两开放);
  button("下一子按钮").show(!银两开放);
  button("下十子按钮").show(!银两开放);
  image("进度条").setFill(get进度值());
}

void 棋局C::刷新固定奖励() const {
  for (int i = 0; i < engine::count(固定奖励领取情况); ++i) {
    const auto 档 = panel(fmt::format("固定奖励{}父物体", i));
    const auto 领取按钮 = button(fmt::format("领取按钮{}", i));
    const bool 已领取 = 固定奖励领取情况.at(i) == 1;
    const int 所需 = i < engine::count(固定奖励领取所需次数) ? 固定奖励领取所需次数.at(i) : 本次三档所需次数;
    const bool 可领 = !已领取 && 已下棋数 >= 所需;
    档.child("已领取").show(已领取);
    档.child("红点").show(可领);
    领取按钮.show(可领);
  }
}

void 棋局C::银两下子() {
  if (资源管理器::银两 < 下子所需银两) return toast("碧玉不足!");
  // Sends the same request as a paid piece, and nothing in it says which currency is meant.
  if (下一子接口()) 刷新页面数据();
}

void 棋局C::下一子() {
  // With 150 of 150 placed nothing is left, and only claiming the third tier brings the count back
  // to 0.
  if (本次三档所需次数 - 已下棋数 < 1) return toast("剩余次数不足，请领取奖励重置次数");
  // The two currencies count together: 60 and 40 cover a price of 100.
  if (资源管理器::元宝 + 资源管理器::金叶子 < 下子所需元宝) return toast("灵石不足!");
  if (下一子接口()) 刷新页面数据();
}

void 棋局C::下十子() {
  // At 140 of 150 ten pieces still fit; at 141 only nine do, and the player must place them
  // singly.
  if (本次三档所需次数 - 已下棋数 <= 9) return toast("剩余次数不足，请单次取宝!");
  if (资源管理器::元宝 + 资源管理器::金叶子 < 下子所需元宝 * 十子价格倍数) return toast("灵石不足!");
  if (下十子接口()) 刷新页面数据();
}

void 棋局C::领取固定奖励(int index) {
  if (固定奖励领取情况.at(index - 1) == 1) return toast("奖励已领取!");
  const int 所需 = index <= engine::count(固定奖励领取所需次数) ? 固定奖励领取所需次数.at(index - 1) : 本次三档所需次数;
  if (已下棋数 < 所需) return toast("未满足条件!");
  if (领取固定奖励接口(index)) 刷新页面数据();
}

void 棋局C::打开特殊预览(const std::vector<int>& 装备list) const {
  panel("特殊预览页面").show();
  const auto 父物体 = panel("特殊预览父物体");
  // Without this, each opening would add its cells to those of the last one.
  父物体.destroyChildren();
  for (const int id : 装备list) {
    const auto 格 = image("特殊预览品质图").clone(父物体);
    格.get<通用品质图显示>().初始化(通用品质图显示::装备, id, 0);
    格.show();
  }
}

void 棋局C::刷新倒计时() {
  const auto 倒计时 = text("T活动倒计时");
  倒计时.show(活动结束时间戳 != 0);
  const std::int64_t 剩余 = 活动结束时间戳 - QRTM::数学工具::获取系统时间戳();
  if (剩余 < 1) return 倒计时.set("活动已结束");
  // For 90061 seconds this gives 1 day with 3661 left over, which splits into 1 hour, 1 minute and
  // 1 second.
  活动剩余天 = static_cast<int>(剩余 / 一天);
  const int 余 = static_cast<int>(剩余 % 一天);
  活动剩余小时 = 余 / 3600;
  活动剩余分钟 = 余 % 3600 / 60;
  活动剩余秒 = 余 % 60;
  倒计时.set("{}天{}小时{}分钟{}秒后活动结束", 活动剩余天, 活动剩余小时, 活动剩余分钟, 活动剩余秒);
}
