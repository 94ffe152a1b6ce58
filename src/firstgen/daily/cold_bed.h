// The first generation's cold-bed training: a free first turn gives power, up to three paid turns multiply it, and a
// collect adds it to the player's; three trainings are collected a day. It lives on the client alone and is never
// saved.
#pragma once

#include <array>
#include <string>

#include "engine/calendar.h"
#include "engine/component.h"

class 寒床炼功管理器 : public engine::Component {
 public:
  static inline int 今日炼功机会 = 0;  // Trainings collected today.
  static inline int 每日炼功机会上限 = 3;
  static inline engine::DateTime 上次炼功时间{};  // A training's start, or the day's reset.
  static inline int 初次炼功功力 = 8;
  static inline std::array<int, 3> 收费炼功费用{50, 80, 120};  // Of turns 2, 3 and 4.
  static inline int 当前炼功次数 = 0;                          // Turns of this training; 0 when there is none.
  static inline int 每日炼功次数上限 = 4;
  static inline int 当前炼功功力 = 0;
  static inline float 当前翻倍倍数 = 0;
  static inline bool 上次是否翻三倍 = false;  // The next low roll triples as well.

  static void 判断当天是否重置炼功机会();
  static std::string 当日炼功次数显示();
  static void 计算当前炼功翻倍();
  static void 收功();
  static std::string 返回花费显示();
  static std::string 刷新翻倍倍数();

  // What the multiplier becomes for a roll r from 0 to 99.
  static void 按点数翻倍(int r);
};
