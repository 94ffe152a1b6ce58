// The login-reward event: one reward list for each day of the event. Today's is free, a missed day can be made up
// for 灵石, later days are only shown. The state is static so that the main page can light its dot without the
// screen.
#pragma once

#include <vector>

#include "core/net/reply.h"
#include "core/net/reward.h"
#include "core/ui/screen.h"

struct 登录领奖活动Data {
  int 活动第几天 = 0;  // From 1.
  奖励列表 奖励list;
};

class 登录领奖活动C : public UI基类 {
 public:
  static constexpr int 补领花费 = 100;

  static inline int 活动持续天数 = 0;
  static inline int 活动第几天 = 0;  // Today, from 0.
  static inline std::vector<int> 领取情况;
  static inline std::vector<登录领奖活动Data> 活动list;
  static inline bool 主页面读取过了 = false;

  // True when the state was read.
  static bool 读取登录活动信息接口();
  static bool 读取登录活动返回处理(Reply reply);

  // Until a read has succeeded there is nothing to claim.
  static bool 今日奖励未领取();

  void 初始化(int /*ID*/) override {}
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 初始化页面();
  void 填充行(const Node& 行, int 序号);
  void 领取奖励方法(int 序号);
  void 领取奖励接口(int 序号);
  bool 领取奖励返回处理(Reply reply);
  void 补领奖励方法();
  void 补领奖励接口();
  bool 补领奖励返回处理(Reply reply);
  void 标记已领取(int 序号);

  std::vector<Node> 各行;
  int 补领序号 = 0;
};
