// The first generation's free daily wish: one owned disciple of grade 甲 is chosen, and the wish brings souls of it,
// or now and then one soul of the disciple linked to it. It lives for as long as the game runs and is never saved.
#pragma once

#include <string>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "engine/calendar.h"
#include "engine/component.h"

class 许愿管理器 : public engine::Component {
 public:
  static inline engine::DateTime 上次许愿时间{};
  static inline int 每日免费次数 = 1;
  static inline int 当天许愿次数 = 0;
  static inline int 许愿弟子数量 = 0;        // Souls that the last wish brought,
  static inline std::string 许愿弟子name{};  // and whose.

  static std::string 返回许愿次数();
  static void 判断上次许愿到现在是否重置();
  static bool 是否可许愿();  // A yes uses the wish up.
  // False when no soul could be added: the wish then grants nothing and is not used up.
  static bool 许愿弟子(int id弟子);
  static bool 许愿弟子(int id弟子, int 点数);  // With the roll, 0 to 99, already made.
  static std::vector<ScrollData> 转化许愿弟子列表();
};
