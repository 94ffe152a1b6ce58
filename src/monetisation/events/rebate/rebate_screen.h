// The sponsorship rebate: what is sponsored in a day fills the treasure bowl, which then pays part of it back in
// 紫灵石, a claim a day. A silver bowl comes first, a gold one after.
#pragma once

#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 赞助返利C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 向服务器读取资源信息();
  bool 信息返回处理(Reply reply);
  bool 领取返利方法();
  bool 领取返利返回处理(Reply reply);

  // 1 silver bowl filling, 2 silver bowl paying back, 3 and 4 the same with the gold bowl.
  int 活动阶段 = 0;
  int 今日返利领取情况 = 0;
  int 聚宝盆存放金额 = 0;
  int 返利领取金额 = 0;
  std::int64_t 活动开始时间戳 = 0;

 private:
  void fixedStep() override;

  void 刷新页面数据() const;
  void 领取返利();
  void 倒计时();

  static constexpr std::int64_t 活动时间 = 86400;
  std::int64_t 上次到期读取 = 0;
};
