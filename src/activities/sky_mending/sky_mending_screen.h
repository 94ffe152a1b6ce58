// Helping 女娲 mend the sky: while the event runs the server counts the 紫灵石 that the player spends, and after it
// returns a share by letter, in 灵玉 by tier and in 岚誉点 at a flat rate. The screen shows the sum and the rebates.
#pragma once

#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 助力女娲C : public UI基类 {
 public:
  static constexpr int 活动ID = 2100;

  // The rebates of a period's spending.
  static int 灵玉返还(int 消费);
  static int 岚誉点返还(int 消费);

  // "1天2小时3分钟4秒后活动结束", or the end text.
  static std::string 倒计时文字(std::int64_t 剩余秒);

  void 初始化(int /*ID*/) override {}
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void fixedStep() override;

  void 向服务器读取资源信息();
  void 资源返回处理(Reply reply);
  void 刷新页面数据();

  int 本期消费金额 = 0;
  std::int64_t 活动结束时间戳 = 0;
  int 返还灵玉 = 0;
  int 返还岚誉点 = 0;
};
