#include "activities/meal/meal_screen.h"

#include <algorithm>
#include <utility>

#include "activities/activity_registry.h"
#include "activities/hub/hub_store.h"
#include "activities/meal/meal_store.h"
#include "core/util/math_tools.h"
#include "shell/player/resources.h"

using namespace 吃鸡数据;

namespace {

// Each meal is served for two hours, from its first hour.
constexpr int 中午开始 = 12, 晚上开始 = 18, 供应小时 = 2;
constexpr int 补吃价格 = 25;

// The cloud drifts across from the left, and comes round again more slowly.
constexpr Vec2 云彩起点{-508, 75.9f};
constexpr float 云彩终点 = 566.3f;

}  // namespace

void 吃鸡C::started() {
  UI基类::started();
  云彩飘过(35s);
}

// A hidden screen still moving its cloud would make the window draw for nothing: the cloud waits while the screen
// is hidden, and goes on from where it stood when the screen is shown again.
void 吃鸡C::disabled() {
  云彩停下 = 云彩_.running();
  云彩_.cancel();
  UI基类::disabled();
}

void 吃鸡C::enabled() {
  UI基类::enabled();
  if (!std::exchange(云彩停下, false)) return;
  const float 余下 = (云彩终点 - image("云彩浮动").position().x) / (云彩终点 - 云彩起点.x);
  云彩飘过(45s * std::clamp(余下, 0.f, 1.f));
}

void 吃鸡C::云彩飘过(engine::Seconds 时长) {
  云彩_ = image("云彩浮动").moveXTo(云彩终点, 时长).ease(Ease::Linear).onEnd([this] {
    image("云彩浮动").setPosition(云彩起点);
    云彩飘过(45s);
  });
}

void 吃鸡C::数据填充() {
  向服务器读取吃鸡信息();
  刷新页面数据();
}

void 吃鸡C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "葡萄1") 吃中午方法();
  else if (name == "葡萄2") 吃晚上方法();
  else if (name == "确认补吃") 确认补吃();
  else if (name == "取消补吃") panel("补吃确认界面").hide();
}

void 吃鸡C::刷新页面数据() const {
  const bool 有吃鸡活动 = std::ranges::any_of(活动工具C::活动配置list, [](const 活动配置表& 活动) {
    return 活动工具C::活动元数据表.contains(活动.活动id) &&
           活动工具C::活动元数据表.at(活动.活动id).活动类型 == 活动工具C::活动类型::吃鸡;
  });
  if (有吃鸡活动) text("T吃鸡活动").show();

  button("葡萄1").show(吃中午叫花鸡情况 != 1);
  button("葡萄2").show(吃晚上叫花鸡情况 != 1);
}

void 吃鸡C::吃中午方法() { 按时段吃(中午, 中午开始); }

void 吃鸡C::吃晚上方法() { 按时段吃(晚上, 晚上开始); }

// The hour is the server's at the press, so that a screen left open past a meal's window offers to make it up.
void 吃鸡C::按时段吃(int 时段, int 开始) {
  const int 小时 = QRTM::数学工具::获取当前DateTime().hour();
  if (小时 < 开始) return toast("葡萄还未成熟");
  if (小时 >= 开始 + 供应小时) {
    补吃时间段 = 时段;
    return panel("补吃确认界面").show();
  }
  if (!吃叫花鸡接口()) return;
  刷新页面数据();
  奇遇状态::熄灭红点(奇遇状态::吃葡萄红点);
}

void 吃鸡C::确认补吃() {
  if (!资源管理器::判断金叶子与元宝是否满足(补吃价格)) return toast("灵石不足");
  if (!补吃叫花鸡接口(补吃时间段)) return;
  panel("补吃确认界面").hide();
  刷新页面数据();
}
