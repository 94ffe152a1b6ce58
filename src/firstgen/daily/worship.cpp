/*
 * Counts a run of daily worships in static state shared with the screen. 参拜 adds a day and, at the
 * goal, pays the reward and starts the count again. It tests neither the date nor a missed day, so
 * the caller does both first.
 */
#include "firstgen/daily/worship.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "core/util/time_tools.h"
#include "engine/log.h"
#include "firstgen/drops/drop_manager.h"

namespace {

int 距上次() { return 时间管理脚本::DateDiff(参拜管理器::上次参拜时间, engine::calendar::now()); }

std::string 时间文字(engine::DateTime t) {
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.year(), t.month(), t.day(), t.hour(), t.minute(),
                     t.second());
}

}  // namespace

void 参拜管理器::created() {
  engine::log("上次参拜时间 = {}", 时间文字(上次参拜时间));
  engine::log("参拜次数 = {}", 参拜次数);
}

int 参拜管理器::判断当前时间() {
  const int d = 距上次();
  return d > 1 ? 2 : d == 1 ? 1 : 0;
}

// Also gives the goal its first real value, as it starts at 0.
void 参拜管理器::重置参拜次数() {
  参拜次数 = 0;
  奖励参拜次数 = 参拜数组.at(0);
}

// On a goal day the goal's toast comes first, then the reward's.
void 参拜管理器::参拜() {
  上次参拜时间 = engine::calendar::now();
  const int 目标 = 奖励参拜次数;
  ++参拜次数;
  if (目标 == 参拜数组.at(0)) toast("连续参拜{}日才能获得参拜奖励", 奖励参拜次数);
  else if (目标 == 参拜数组.at(1)) toast("参拜不能中断");
  if (参拜次数 < 奖励参拜次数) return;
  toast("获得参拜奖励");
  // The goal still tells which reward is due, so it changes only afterwards. The third day pays
  // the first reward, and the eighth, five later, the second.
  掉落管理器::instance->通用掉落方法(参拜奖励.at(奖励参拜次数 == 参拜数组.at(1) ? 1 : 0), true);
  参拜次数 = 0;
  奖励参拜次数 = 参拜数组.at(1);
}

std::string 参拜管理器::返回参拜次数显示() { return fmt::format("已参拜:{}/{}", 参拜次数, 奖励参拜次数); }

void 参拜管理器::测试参拜() {
  测试参拜时间 = 测试参拜时间 + std::chrono::days(1);
  engine::log("测试参拜时间 = {}", 时间文字(测试参拜时间));
}
