// The cumulative-spending event of the encounter hub: four gifts that unlock as the period's spending reaches 4000,
// 10000, 20000 and 40000, each claimed once. The server sends the gifts' contents, the total and the claims.
#pragma once

#include <array>
#include <cstdint>

#include "core/net/reply.h"
#include "core/net/reward.h"
#include "core/ui/screen.h"

class 累计消费C : public UI基类 {
 public:
  static constexpr int 礼包数 = 4;
  static constexpr std::array 礼包领取需要{4000, 10000, 20000, 40000};

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 本期累计消费礼包详情返回处理(Reply reply);
  bool 累计消费信息返回处理(Reply reply);
  bool 领取累计消费礼包返回处理(Reply reply);

  // Where the bar stands for a total: a tenth at 4000, then in steps of 100, summed in single precision.
  static float get进度值(int 当前累计消费);

  int 当前累计消费 = 0;
  std::array<int, 礼包数> 领取情况{};  // 1 is claimed.
  std::array<奖励列表, 礼包数> 礼包;
  std::int64_t 活动结束时间戳 = 0;
  bool 首次进入读取资源 = true;
  int 当前领取礼包序号 = -1;  // 1 to 4

 private:
  void created() override;
  void fixedStep() override;

  bool 向服务器读取本期累计消费礼包详情();
  bool 向服务器读取累计消费信息();
  void 刷新页面数据() const;
  void 领取累计消费礼包(int 序号);
  void 领取累计消费礼包接口();
  void 礼包预览(int index) const;
};
