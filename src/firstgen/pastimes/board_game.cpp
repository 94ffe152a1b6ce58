/*
 * Counts the stones placed, takes payment for them and keeps the daily window in which they may be
 * placed. A press passes the window, the limit and the payment in that order; only when all hold
 * does the manager count the stone, and 页面刷新 shows the static counters. The tier and roll methods
 * work on lists that stay empty until 棋阵数据 and 档次数据 fill them.
 */
#include "firstgen/pastimes/board_game.h"

#include <fmt/core.h>

#include "core/util/random_tools.h"
#include "core/util/time_tools.h"
#include "engine/calendar.h"
#include "engine/log.h"
#include "engine/random.h"
#include "shell/player/resources.h"

namespace {

std::int64_t 现在() { return 时间管理脚本::获取时间戳(engine::calendar::now()); }

constexpr std::array 棋阵道具{1001, 1002, 1003, 1004};

}  // namespace

void 烂柯棋阵管理器::created() {
  instance = this;
  游戏开始时间 = 现在();
  活动开始时间 = 游戏开始时间 + 10;
  活动结束时间 = 游戏开始时间 + 190;
}

bool 烂柯棋阵管理器::新当前活动能否进行() {
  return 时间管理脚本::是否开始当天倒计时(活动开始_hours, 活动结束_hours) == 1;
}

bool 烂柯棋阵管理器::判断是否可用银两() { return 资源管理器::use银两(银两费用); }

int 烂柯棋阵管理器::返回当前活动状态() {
  // For a manager made at second 1000 the schedule runs from 1010 to 1190: second 1010 still gives
  // 1, 1011 to 1190 give 2, and 1191 gives 3.
  const auto s = 现在();
  if (s > 活动结束时间) return 3;
  if (s > 活动开始时间) return 2;
  return 1;
}

bool 烂柯棋阵管理器::当前活动能否进行() {
  const auto s = 现在();
  return 活动开始时间 < s && s < 活动结束时间;
}

void 烂柯棋阵管理器::下一子() {
  ++下棋数;
  棋阵积分 += 2;
}

void 烂柯棋阵管理器::下十子() {
  for (int k = 0; k < 10; ++k) 下一子();
}

void 烂柯棋阵管理器::棋阵数据() {
  // Appends to both lists, so a second call would list each item twice.
  for (const int id : 棋阵道具) 基础棋阵List.push_back({id, 5, 10, 通用奖励类型::包裹道具});
  for (const int id : 棋阵道具) 隐藏棋阵List.push_back({id, 5, 10, 通用奖励类型::包裹道具});
}

void 烂柯棋阵管理器::档次数据() {
  for (const auto& [档次, 奖励] : {std::pair(60, 20), {120, 21}, {300, 22}})
    档次List.push_back({档次, 奖励, 10, 通用奖励类型::包裹道具, false});
}

void 烂柯棋阵管理器::随机一个基础道具() {
  if (基础棋阵List.empty()) return;
  const auto& item = Tool处理Dic工具::getRandomOne(基础棋阵List);
  基础道具id = item.id道具;
  // The upper bound is exclusive: 5 and 10 give 5 to 9.
  随机数量 = engine::random().range(item.NumMin, item.NumMax);
  奖励类型 = item.奖励类型;
}

void 烂柯棋阵管理器::满足档次展示获得奖励() {
  if (!是否满足档次条件) return;
  // One call pays at most one tier, the first not yet paid, and clears the flag with it.
  for (auto& tier : 档次List) {
    if (tier.满足条件) continue;
    tier.满足条件 = true;
    是否满足档次条件 = false;
    获得道具Model::add获得道具UI展示(基础道具id, 随机数量, 奖励类型);
    获得道具Model::add奖励添加到数据(tier.奖励id, tier.奖励数量, tier.奖励类型);
    return;
  }
}

// The screen.

void 烂柯棋阵UI::初始化() {
  页面刷新();
  engine::warn("str == {}", 时间管理脚本::getNowToNextDay6AM());
}

void 烂柯棋阵UI::页面刷新() {
  using M = 烂柯棋阵管理器;
  text("TEXT_下棋次数").set(fmt::format("次数：{}/{}", M::下棋数, 300));
  text("TEXT_下棋积分").set(fmt::format("积分：{}", M::棋阵积分));
  text("TEXT_元宝显示").set(fmt::format("元宝：{}", 资源管理器::元宝));
  text("TEXT_活动时间显示").set(fmt::format("活动时间: {}点到{}点", M::活动开始_hours, M::活动结束_hours));
  const int 状态 = 时间管理脚本::是否开始当天倒计时(M::活动开始_hours, M::活动结束_hours);
  if (状态 == 0) text("TEXT_活动情况").set("活动未开始");
  else if (状态 == 1) text("TEXT_活动情况").set(时间管理脚本::getNowToDay_Hours(M::活动结束_hours));
  else text("TEXT_活动情况").set("活动结束");
  const bool 银两下棋 = M::下棋数 < 免费下棋数;
  button("BTN_银两下棋").show(银两下棋);
  panel("IMG_收费父物体").show(!银两下棋);
}

void 烂柯棋阵UI::倒计时测试() {
  using M = 烂柯棋阵管理器;
  if (时间管理脚本::是否开始当天倒计时(M::活动开始_hours, M::活动结束_hours) == 1)
    text("TEXT_活动情况").set(时间管理脚本::getNowToDay_Hours(M::活动结束_hours));
}

// A single stone past the day's limit is refused before anything is spent.
void 烂柯棋阵UI::点击按钮(engine::Button btn) {
  using M = 烂柯棋阵管理器;
  auto& 管理器 = *M::instance;
  const auto name = btn.name();
  if (name == "BTN_银两下棋") {
    if (M::新当前活动能否进行() && M::当前能否下棋() && M::判断是否可用银两()) 管理器.下一子();
    页面刷新();
  } else if (name == "BTN_下一子") {
    if (M::新当前活动能否进行() && M::当前能否下棋() && 资源管理器::消耗元宝(下一子元宝)) 管理器.下一子();
    页面刷新();
  } else if (name == "BTN_下十子") {
    // Payment stands last because it spends. At 290 stones ten more reach 300 and pass; at 291
    // they are refused before the ingots are touched.
    if (M::新当前活动能否进行() && M::是否可下十子() && 资源管理器::消耗元宝(下一子元宝 * 10)) {
      管理器.下十子();
      页面刷新();
    }
  }
  UIBase::点击按钮(btn);
}
