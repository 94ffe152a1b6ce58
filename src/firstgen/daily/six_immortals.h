// The six immortals' dice: up to three throws a day, each of six dice showing a peach or another face, re-thrown
// (peaches kept) up to five times a day; the peaches yield fate, which a harvest adds to the player's pool. The
// exchange page spends that pool on a disciple's fate level. It lives on the client alone and is never saved.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "engine/calendar.h"
#include "engine/component.h"

class 桃谷六仙管理器 : public engine::Component {
 public:
  static constexpr int 桃 = 0;

  static inline std::array<int, 6> 六仙数值{};  // Each 0 to 4, in rising order after every throw.
  static inline const std::array<std::string, 5> 六仙显示{"桃", "花", "枝", "叶", "根"};
  static inline engine::DateTime 上次投掷时间{};
  static inline int 每日投掷次数上限 = 3;
  static inline int 当前投掷次数 = 0;
  static inline int 继续投掷次数上限 = 5;  // Over all the day's throws.
  static inline int 当前继续投掷次数 = 0;
  static inline int 收获仙缘数量 = 0;  // What the dice would yield now.

  static void 新投掷();
  static void 继续投掷();  // Peaches stay.
  static void 判断获得仙缘值数量();
  static bool 判断是否可以新投掷();
  static bool 判断是否可以继续投掷();
  static bool 判断六仙是否满桃();
  static int 返回桃的数量();
  static std::array<std::string, 6> 返回六仙显示();
  static void 收获仙缘();
  // The counters start again on a later day than the last throw; the dice and their yield stay.
  static bool 判断是否重置();
  static std::string 返回投掷显示();
  static std::string 返回继续投掷显示();

  // The exchange page: a row for each owned disciple, with its fate level and what it adds.
  static std::vector<ScrollData> 转化弟子仙缘List();

  // The yield of that many peaches.
  static int 桃的仙缘(int 桃数);
};
