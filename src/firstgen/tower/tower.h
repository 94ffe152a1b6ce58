// The first generation's daily tower: thirty stages, climbed twice a day, where each stage's opponent group is
// chosen by the stars that it is worth and every fifth stage pays ingots by the stars gathered since the last pay.
// A fixed rule decides each fight. It lives for as long as the game runs and is never saved.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/firstgen/tower_pools.h"
#include "engine/calendar.h"
#include "engine/component.h"

class 血战管理器 : public engine::Component {
 public:
  static inline int 今日血战次数 = 0;  // Climbs ended today, lost or cleared.
  static inline int 每日血战次数上限 = 2;
  static inline int 今日得星个数 = 0;  // Of the running climb.
  static inline int 当前得星个数 = 0;  // Since the last pay.
  static inline int 当前关卡 = 0;      // The stage being fought; 0 while no climb runs.
  static inline int 血战关卡上限 = 30;
  static inline int 今日最好关卡成绩 = 0;
  static inline engine::DateTime 上次血战时间{};  // When the last climb began.
  static inline std::array<std::string, 3> 血战奖励元宝{"血战奖励元宝0", "血战奖励元宝1", "血战奖励元宝2"};
  static inline std::vector<血战弟子库> 三星弟子库, 二星弟子库, 一星弟子库;

  static void 初始化弟子库();
  static void 判断是否重置当日血战数据();
  static bool 判断是否可以血战();
  static void 血战();
  static void 血战胜利(int num得星);
  static void 血战失败();
  static bool 判断是否闯关成功();  // A climb past the last stage is cleared, and counts.
  static void 计算奖励元宝数给奖励();
  static bool 判断是否给奖励();
  static bool 判断当前是否打开战斗页();

  static std::string 返回通关成功显示();
  static std::string 返回血战失败显示();
  static std::string 返回今日血战次数显示();
  static std::string 返回今日血战关卡显示();
  static std::string 返回今日血战得星显示();
  static std::string 返回今日最好成绩显示();
  static std::string 返回今日血战需要过关卡数();

  static 血战弟子库 Get三星弟子();
  static 血战弟子库 Get二星弟子();
  static 血战弟子库 Get一星弟子();

 protected:
  void created() override { 初始化弟子库(); }
};
