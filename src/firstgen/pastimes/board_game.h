// The board: during a daily window the player places stones, the first five for silver and the rest for ingots, one
// or ten at a time. Each stone is a placement and two points. The manager also holds reward tiers and a roll.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "engine/checked.h"
#include "engine/component.h"
#include "firstgen/drops/obtained_items.h"

class 烂柯棋阵管理器 : public engine::Component {
 public:
  struct 棋阵道具Data {
    int id道具 = 0;
    int NumMin = 0;
    int NumMax = 0;  // Exclusive.
    通用奖励类型 奖励类型 = 通用奖励类型::包裹道具;
  };

  struct 档次奖励 {
    int 档次Num = 0;
    int 奖励id = 0;
    int 奖励数量 = 0;
    通用奖励类型 奖励类型 = 通用奖励类型::包裹道具;
    bool 满足条件 = false;
  };

  static inline engine::Instance<烂柯棋阵管理器> instance;

  // Seconds of the wall clock; the short schedule runs from 10 s to 190 s after the manager was made.
  static inline std::int64_t 游戏开始时间 = 0;
  static inline std::int64_t 活动开始时间 = 0;
  static inline std::int64_t 活动结束时间 = 0;

  static inline int 下棋数 = 0;
  static inline int 可下棋数 = 300;
  static inline int 棋阵积分 = 0;
  static inline int 活动开始_hours = 6;
  static inline int 活动结束_hours = 20;
  static inline int 银两费用 = 10000;

  static bool 新当前活动能否进行();
  static bool 判断是否可用银两();
  static bool 是否可下十子() { return 下棋数 + 10 <= 可下棋数; }
  // A placement of one stone is within the limit.
  static bool 当前能否下棋() { return 下棋数 < 可下棋数; }
  static int 返回当前活动状态();
  static bool 当前活动能否进行();

  void 下一子();
  void 下十子();
  void 棋阵数据();
  void 档次数据();
  std::vector<档次奖励>& get档次List() { return 档次List; }
  void 满足档次展示获得奖励();
  void 添加获得的道具(int /*id*/) {}

  // What sets it is left to the feature that pays the tiers.
  void 设置满足档次条件(bool 满足) { 是否满足档次条件 = 满足; }
  bool 满足档次条件() const { return 是否满足档次条件; }
  const std::vector<棋阵道具Data>& 基础List() const { return 基础棋阵List; }
  int 上次道具id() const { return 基础道具id; }
  int 上次数量() const { return 随机数量; }

  void 随机一个基础道具();

 protected:
  void created() override;

 private:
  std::vector<棋阵道具Data> 基础棋阵List;
  std::vector<棋阵道具Data> 隐藏棋阵List;
  std::vector<档次奖励> 档次List;
  int 基础道具id = 0;
  int 随机数量 = 0;
  通用奖励类型 奖励类型 = 通用奖励类型::包裹道具;
  bool 是否满足档次条件 = false;
};

class 烂柯棋阵UI : public UIBase {
 public:
  static inline int 免费下棋数 = 5;

  void 页面刷新();

 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;
  void frame() override { 倒计时测试(); }

 private:
  void 倒计时测试();

  int 下一子元宝 = 100;
};
