// The first generation's daily worship: an unbroken run of days earns a reward, first after three days, then after
// every five more. It lives on the client alone and is never saved.
#pragma once

#include <array>
#include <string>

#include "engine/calendar.h"
#include "engine/component.h"

class 参拜管理器 : public engine::Component {
 public:
  static inline std::array<int, 2> 参拜数组{3, 5};  // The first goal, then every later one.
  static inline std::array<std::string, 2> 参拜奖励{"参拜奖励1", "参拜奖励2"};
  static inline engine::DateTime 上次参拜时间 = engine::DateTime::of(2023, 1, 1);
  static inline int 参拜次数 = 0;
  static inline int 奖励参拜次数 = 0;  // The goal that the run is heading for.
  static inline engine::DateTime 测试参拜时间 = engine::DateTime::of(2023, 2, 24, 10, 50, 30);

  // 2 when a day was missed, 1 when the last worship was yesterday, else 0.
  static int 判断当前时间();
  static void 重置参拜次数();
  static void 参拜();
  static std::string 返回参拜次数显示();
  static void 测试参拜();  // Moves the developers' clock a day on.

 protected:
  void created() override;
};
