// The princess outing: while she is away, what the player spends fills a red packet, and a day's spending of 5000
// adds an extra reward to it; once she is back the packet is claimed.
#pragma once

#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 郡主出游C : public UI基类 {
 public:
  // 0 the outing runs, 1 the packet can be claimed, 2 (or anything else) it has been.
  int 领奖励阶段 = 0;
  int 今日消费金额 = 0;
  int 累计金额 = 0;
  int 红包已放入金叶子 = 0;
  int 奖励类型 = 0, 奖励id = 0, 奖励num = 0;  // The extra reward for a day's 5000.
  std::int64_t 活动结束时间戳 = 0;
  int 活动剩余小时 = 0, 活动剩余分钟 = 0, 活动剩余秒 = 0;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 资源返回处理(Reply reply);
  void 领红包返回处理(Reply reply);

 private:
  void created() override;
  void fixedStep() override;

  void 向服务器读取资源信息();
  void 刷新页面数据() const;
  void 领红包方法();
  void 领红包接口();
  void 倒计时();

  static constexpr int 每日额外奖励消费 = 5000;
};
