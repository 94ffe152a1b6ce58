// The first generation's sign-in calendar: thirty days from the account's creation, each signed once for its day's
// drop, up to six make-ups for days missed, and five chests for the days signed. It lives on the client alone and is
// never saved.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/component.h"

struct 签到data {
  int 次数 = 0;                 // The day shown on its cell, 1 to 30.
  engine::DateTime 签到时间{};  // The calendar day that it stands for.
  bool 是否签到 = false;
};

struct 累积签到data {
  int 满足次数 = 0;
  bool 是否领取 = false;
  bool 是否满足条件 = false;  // Stays set until the chests are built again.
  std::string 签到累积奖励{};
};

class 签到管理器 : public engine::Component {
 public:
  static constexpr int 天数 = 30;

  static inline engine::DateTime 上次签到时间{};
  static inline std::array<std::shared_ptr<签到data>, 天数> 签到List{};
  static inline int 补签次数 = 0;  // Over the whole run: a new calendar does not give them back.
  static inline int Max补签次数 = 6;
  static inline std::vector<std::shared_ptr<累积签到data>> 累积签到数据List{};
  static inline std::array<std::string, 天数> 签到奖励{};

  static void 签到奖励初始化();
  static void 重置是否签到数组();  // Day 1 is today.
  static void 累积签到数据初始化();
  // A new calendar once its thirtieth day is over, or when there is none yet.
  static void 判断是否重置();

  static bool 返回当前是否可签到();
  static bool 判断是否可补签();
  static void 签到();
  static void 补签();
  static void 更新累积签到数据List();
  static int 返回签到总次数();
  static void 领取累积签到(int index);

  static const auto& 返回是否签到数组() { return 签到List; }
  static const auto& Get累积签到数据List() { return 累积签到数据List; }

 protected:
  void created() override { 签到奖励初始化(); }

 private:
  // Today's entry, or the first unsigned one before it: the day that a make-up would sign.
  static int 今日序号();
  static int 可补签序号();
};
