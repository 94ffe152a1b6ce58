/*
 * Plays a practice run step by step. Each successful request replaces 状态, and 刷新页面数据 then picks
 * the buttons that fit it. Showing buttons and flying the qi are coroutines, so they go on after
 * the method that started them has returned.
 */
#include "qi/training/training_screen.h"

#include <array>

#include "activities/hub/hub_store.h"
#include "activities/tasks/task_store.h"
#include "data/quality.h"
#include "engine/markup.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/hint_screen.h"

namespace {

constexpr int 练功任务 = 11;
constexpr int 蜂蜜所需灵石 = 50;
constexpr engine::Seconds 按钮延迟 = 0.1s, 气体飞行 = 0.2s;

// Each sequence hides its first group at once and shows its second a moment later.
struct 按钮序列 {
  std::vector<std::string> 隐藏, 开启;
};
// 延迟开启按钮 counts these from one, so sequence 6 is the last entry.
const std::array<按钮序列, 6> 按钮序列表{{
    {{"练功按钮", "御寒练功按钮"}, {}},
    {{"上限收攻按钮", "继续练功按钮", "收攻按钮", "玉蜂蜜按钮"}, {"调息祛寒按钮"}},
    {{"调息祛寒按钮", "继续练功按钮", "收攻按钮", "玉蜂蜜按钮"}, {"上限收攻按钮"}},
    {{"上限收攻按钮", "调息祛寒按钮"}, {"继续练功按钮", "收攻按钮", "玉蜂蜜按钮"}},
    {{"练功按钮", "上限收攻按钮", "调息祛寒按钮", "继续练功按钮", "收攻按钮", "玉蜂蜜按钮"}, {"御寒练功按钮"}},
    {{"上限收攻按钮", "调息祛寒按钮", "继续练功按钮", "收攻按钮", "玉蜂蜜按钮", "御寒练功按钮"}, {"练功按钮"}},
}};

std::string 翻倍文字() { return engine::colored(GameConfig::通过品质获取颜色参数(品质::金色), "翻两倍!"); }
std::string 三倍文字() { return "<color=#FF8000>恭喜!功力翻三倍!!!</color>"; }
std::string 失败文字() {
  return engine::colored(GameConfig::通过品质获取颜色参数(品质::紫色), "寒气入体,请调息御寒。");
}

}  // namespace

void 练功C::数据填充() {
  if (首次进入读取资源) 向服务器读取资源信息();
  刷新页面数据();
  非强制引导C::首次提示("首次进入练功");
}

void 练功C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "练功按钮") {
    每日任务Data::做任务(练功任务);
    // 练功 sends whatever this flag holds, so every route without a luck pill clears it first.
    是否使用蜂蜜 = false;
    练功();
  } else if (name == "继续练功按钮") {
    if (!判断练功元宝是否足够()) return toast("灵石不足");
    是否使用蜂蜜 = false;
    练功();
  } else if (name == "收攻按钮" || name == "上限收攻按钮" || name == "调息祛寒按钮") 收功();
  else if (name == "玉蜂蜜按钮") 玉蜂蜜练功();
  else if (name == "御寒练功按钮") {
    if (背包config::获取道具数量(练功数据::练功丹ID) < 1) return toast("练功丹不足!");
    是否使用蜂蜜 = false;
    练功();
  } else if (name == "关闭练功结果页面") panel("练功结果页面").hide();
}

// The hub's tabs wait while this runs, however it ends.
void 练功C::向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载;
  if (const auto 新状态 = 练功数据::向服务器读取资源信息()) 状态 = *新状态;
}

void 练功C::刷新页面数据() {
  text("T练功丹").set(背包config::获取道具数量(练功数据::练功丹ID));
  text("T蜂蜜货币").set(背包config::获取道具数量(练功数据::好运丹ID));
  text("T本次练功获得练脉丹").set(状态.累计未收功力);
  text("T功力点").set(资源管理器::功力num);

  // Below 1 no run is under way. Under the limit the plain start button appears; at the limit only
  // 御寒练功按钮, which needs a 练功丹.
  if (状态.当前练功进度 < 1) {
    if (状态.已练功次数 < 练功数据::练功次数上限) {
      延迟开启按钮(6);
      text("T练功剩余次数").set("{}/{}", 状态.已练功次数, 练功数据::练功次数上限);
    } else {
      延迟开启按钮(5);
    }
    text("L本次").hide();
    return;
  }
  text("L本次").show();
  // Hides the start buttons and opens nothing; one of sequences 2 to 4 then brings in the buttons
  // of the run.
  延迟开启按钮(1);
  // A multiplier of 0 is the cold, tested before the progress so that a chilled run at step 5
  // still offers only 调息祛寒按钮.
  if (状态.当前翻倍系数 == 0) return 延迟开启按钮(2);
  if (状态.当前练功进度 >= 5) return 延迟开启按钮(3);
  if (状态.当前翻倍系数 == 3) text("T可能翻倍").set("可能翻3倍");
  else if (状态.当前翻倍系数 == 2) text("T可能翻倍").set("可能翻倍");
  延迟开启按钮(4);
}

void 练功C::延迟开启按钮(int 序列) {
  const auto& 按钮 = 按钮序列表.at(序列 - 1);
  for (const auto& 名 : 按钮.隐藏) button(名).hide();
  if (!按钮.开启.empty()) start(开启按钮(按钮.开启));
}

// Takes the names by value, so the coroutine owns them across the wait.
Routine 练功C::开启按钮(std::vector<std::string> 开启) {
  co_await 按钮延迟;
  for (const auto& 名 : 开启) button(名).show();
}

// The two currencies count together: at progress 3 the price is 80, which 50 元宝 and 30 金叶子 cover.
bool 练功C::判断练功元宝是否足够() const {
  return 资源管理器::元宝 + 资源管理器::金叶子 >= 练功数据::继续练功价格(状态.当前练功进度);
}

// Asks for a luck pill and a flat 50, whatever the progress.
void 练功C::玉蜂蜜练功() {
  if (背包config::获取道具数量(练功数据::好运丹ID) < 1) return toast("运气丹不足!");
  if (资源管理器::元宝 + 资源管理器::金叶子 < 蜂蜜所需灵石) return toast("灵石不足!");
  是否使用蜂蜜 = true;
  练功();
}

// After a step the qi flies to the picture of what befell the run: cold, doubled or tripled.
void 练功C::练功() {
  const auto 新状态 = 练功数据::练功接口(是否使用蜂蜜);
  if (!新状态) return;
  状态 = *新状态;
  刷新页面数据();
  非强制引导C::首次提示("首次练功");
  // Multiplier 0 gives picture 0, 3 gives 2, and the rest give 1.
  const int 序号 = 状态.当前翻倍系数 == 0 ? 0 : 状态.当前翻倍系数 == 3 ? 2 : 1;
  start(球射到功力图(序号));
}

void 练功C::收功() {
  const auto 次数 = 练功数据::收攻方法();
  if (!次数) return;
  // Keeps the run count and lets the other fields return to their defaults, which ends the run on
  // screen.
  状态 = {.已练功次数 = *次数};
  刷新页面数据();
}

Routine 练功C::球射到功力图(int 序号) {
  const auto 气体 = image("射出去的气体图");
  const auto 目标 = panel("三个功力图").children().at(序号);
  气体.show();
  co_await 气体.moveToWorld(目标.worldPosition(), 气体飞行);
  // Put back at its origin before hiding, so the next flight starts from there.
  气体.setPosition({0, 0});
  气体.hide();
  UIManager::instance->弹窗提示(序号 == 0 ? 失败文字() : 序号 == 2 ? 三倍文字() : 翻倍文字());
}
