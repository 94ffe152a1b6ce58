/*
 * Keeps the arithmetic of the cold bed in static state: the day's count, the multiplier's roll,
 * the collect and the price text.
 */
#include "firstgen/daily/cold_bed.h"

#include <fmt/core.h>

#include "core/util/time_tools.h"
#include "engine/random.h"
#include "shell/player/resources.h"

void 寒床炼功管理器::判断当天是否重置炼功机会() {
  const auto now = engine::calendar::now();
  if (时间管理脚本::DateDiff(上次炼功时间, now) < 1) return;
  今日炼功机会 = 0;
  上次炼功时间 = now;
}

std::string 寒床炼功管理器::当日炼功次数显示() { return fmt::format("炼功次数:{}/{}", 今日炼功机会, 每日炼功机会上限); }

void 寒床炼功管理器::计算当前炼功翻倍() { 按点数翻倍(engine::random().range(0, 100)); }

// Below 70 doubles, or triples if the last roll from 70 to 89 left its flag, which is then used
// up. From 90 on it gives 1.5 and leaves the flag standing.
void 寒床炼功管理器::按点数翻倍(int r) {
  if (r < 70) {
    当前翻倍倍数 = 上次是否翻三倍 ? 3.f : 2.f;
    上次是否翻三倍 = false;
  } else if (r < 90) {
    当前翻倍倍数 = 3;
    上次是否翻三倍 = true;
  } else {
    当前翻倍倍数 = 1.5f;
  }
}

// A training begun before midnight and collected after it counts for neither day.
void 寒床炼功管理器::收功() {
  资源管理器::add功力(当前炼功功力);
  当前炼功功力 = 0;
  当前炼功次数 = 0;
  ++今日炼功机会;
  判断当天是否重置炼功机会();
}

std::string 寒床炼功管理器::返回花费显示() {
  if (当前炼功次数 == 0 || 当前炼功次数 > static_cast<int>(收费炼功费用.size())) return "";
  // After one turn index 0 gives 50; after four no price is left.
  return fmt::format("需元宝:{}", 收费炼功费用.at(当前炼功次数 - 1));
}

std::string 寒床炼功管理器::刷新翻倍倍数() {
  if (当前炼功次数 == 0) return "";
  return fmt::format("功力翻{}倍", 当前翻倍倍数);
}
