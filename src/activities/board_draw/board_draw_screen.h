// The hub's board of pieces: a draw for each piece placed, three fixed rewards along the way, and two previews.
#pragma once

#include <array>
#include <cstdint>

#include "core/ui/screen.h"

class 棋局C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

  // How far the bar is filled.
  float get进度值() const;

 private:
  void created() override;
  void fixedStep() override;

  void 刷新页面数据();
  void 刷新固定奖励() const;
  void 银两下子();
  void 下一子();
  void 下十子();
  void 领取固定奖励(int index);
  void 打开特殊预览(const std::vector<int>& 装备list) const;
  void 刷新倒计时();

  static constexpr std::array 固定奖励领取所需次数{50, 100};
  static constexpr int 金色饰品所需次数 = 220, 紫色饰品所需次数 = 150;
  int 本次三档所需次数 = 紫色饰品所需次数;
  int 下子所需银两 = 10000, 下子所需元宝 = 100;

  // No reply tells when the board closes, so it stays at 0 and the countdown keeps out of sight.
  std::int64_t 活动结束时间戳 = 0;
  int 活动剩余天 = 0, 活动剩余小时 = 0, 活动剩余分钟 = 0, 活动剩余秒 = 0;

  const std::vector<int> 金色装备list{1502, 1020, 1009, 1010, 1011, 1203, 1206, 1207, 1202};
  const std::vector<int> 紫色装备list{2200, 2202, 2002, 2003};
};
