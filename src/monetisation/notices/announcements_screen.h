// The announcements of the four events that take turns, and the gate that decides whether sponsoring is offered.
#pragma once

#include <string>

#include "core/ui/screen.h"
#include "engine/calendar.h"

class 公告C : public UI基类 {
 public:
  // Decided anew at each call, from the server's mode, the player's standing, the hour and the day's play points.
  static bool 根据时间判断赞助开放状态();
  static bool 宽松判断();
  static bool 严格判断();
  static void 添加充值判断积分(int 积分);
  static bool 赞助活动开放开关(int 活动ID);

  // From the first second to the last of an event of that many days, which is on its day 第几天 (0 is the first).
  static std::string 活动时间(int 天数, int 第几天);
  static std::string DateTime转换(engine::DateTime 时间);

  void 数据填充() override;

  // Adds the draw event's page to those shown, after reading the events again if the device's day has changed.
  void 初始化活动公告();

  // 10 is the alliance and 700 the fame-point shop; any other number is a place among the configured activities.
  void 前往活动页面方法(int 活动序号);

 private:
  struct 去处 {
    std::string 模块;
    std::string info{};
  };
  struct 活动页 {
    std::string 徽记, 标题, 描述;
    int 天数, 第几天;
    去处 前往;
  };

  void created() override;

  void 初始化灵兽秘境活动公告();
  void 初始化皇宫活动公告();
  void 初始化礼包活动公告();
  void 初始化仙法盒子活动公告();
  void 添加活动页(const 活动页& 活动);
  void 前往(const 去处& 目标);

  int 上次读取活动公告日 = 0;
  int 已填页数 = 0;  // of the pages under 活动父物体, those that this opening has filled
};
