/*
 * Shows the day's tasks, points and daily chests, and routes presses to claims or to other
 * modules. A press in a task row arrives at 操作数据源单行, while chest presses arrive as named
 * operations. Daily chests are previewed first and claimed from the preview; weekly and monthly
 * ones are claimed at once. Successful task and daily claims redraw from the store.
 */
#include "activities/tasks/task_screen.h"

#include "activities/tasks/task_claims.h"
#include "activities/tasks/task_store.h"
#include "core/rewards/reward_preview.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "engine/log.h"

using namespace 每日任务Data;

namespace {

// The points at which the bar's four segments begin and end.
constexpr std::array 进度分段{0, 60, 90, 120, 150};

bool 已达到(int 宝箱序号) { return 今日积分 >= 每日宝箱配置.at(宝箱序号).所需积分; }

void 前往(const 每日任务元& 任务) {
  const bool 在奇遇中 = 任务.跳转UI == "奇遇";
  // For a task in the hub the feature inside it is tested, not the hub itself.
  if (!Config大功能::是否可跳转该功能(在奇遇中 ? 任务.跳转UI1 : 任务.跳转UI)) toast("该功能暂未开放。");
  else if (在奇遇中) UIManager::instance->OpenUI("奇遇", 任务.参数);
  else UIManager::instance->OpenUI(任务.跳转UI);
}

}  // namespace

void 每日任务C::created() {
  UI基类::created();
  operation("点击每日积分宝箱方法", [this](int 序号) { 点击每日积分宝箱方法(序号); });
  // The result is dropped because this page draws neither these chests' claimed state nor anything
  // else that the claim changes.
  operation("领取每周积分宝箱", [](int 序号) { 领取积分宝箱(周期::每周, 序号); });
  operation("领取每月积分宝箱", [](int 序号) { 领取积分宝箱(周期::每月, 序号); });
}

void 每日任务C::数据填充() {
  GameMainData::每日任务初始化数据();
  初始化页面();
}

void 每日任务C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "领取每日奖励按钮") 领取每日积分宝箱();
  else if (btn.name() == "关闭奖励展示页面") panel("奖励展示页面").hide();
}

void 每日任务C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  // ID is the row in the list, so the task's own number has to be looked up before 配置 is read.
  if (操作序号 == 0) 领取任务奖励(ID);
  else if (操作序号 == 1) 前往(配置.at(GameMainData::行<每日任务数据>(ID)->任务ID));
}

void 每日任务C::初始化页面() const {
  text("T今日积分").set("今日积分:{}", 今日积分);
  text("T本周积分").set("本周积分:{}", 本周积分);
  text("T本月积分").set("本月积分:{}", 本月积分);

  for (int i = 0; i < engine::count(每日宝箱领取); ++i) {
    const auto 宝箱 = image(fmt::format("每日宝箱{}", i));
    const bool 已领取 = 每日宝箱领取.at(i) == 1;
    宝箱.child("已领取").show(已领取);
    宝箱.child("红点").show(!已领取 && 已达到(i));
  }
  for (int i = 1; i < engine::count(进度分段); ++i) {
    const int 起点 = 进度分段.at(i - 1), 长度 = 进度分段.at(i) - 起点;
    // Each image covers one segment: 75 points give 1.25 for the first, (75 - 60) / 30 = 0.5 for
    // the second and -0.5 for the third. Values outside 0 to 1 are passed on as they are.
    image(fmt::format("进度{}", i)).setFill(static_cast<float>(今日积分 - 起点) / static_cast<float>(长度));
  }
}

void 每日任务C::领取任务奖励(int 行号) {
  if (!领取奖励接口(*GameMainData::行<每日任务数据>(行号))) return;
  初始化页面();
  // The points and chests are drawn by 初始化页面, but the task rows belong to the list and need their
  // own refresh.
  list().刷新页面();
}

void 每日任务C::点击每日积分宝箱方法(int 宝箱序号) {
  // The claim button carries no chest number, so 领取每日积分宝箱 uses the one stored here.
  领取宝箱序号 = 宝箱序号;
  button("领取每日奖励按钮").show(每日宝箱领取.at(宝箱序号) < 1 && 已达到(宝箱序号));
  显示奖励预览(*this, 每日宝箱配置.at(宝箱序号).奖励);
}

void 每日任务C::领取每日积分宝箱() {
  // On failure the preview stays open with the same chest selected.
  if (!领取积分宝箱(周期::每日, 领取宝箱序号)) return;
  panel("奖励展示页面").hide();
  初始化页面();
}
