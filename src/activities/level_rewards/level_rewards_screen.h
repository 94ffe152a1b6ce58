// Nineteen one-time gifts of 灵石, one for each of the sect's milestones from level 3 to 90.
#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 升级奖励C : public UI基类 {
 public:
  static constexpr std::array 领取所需等级{3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

  void 数据填充() override;

 private:
  void created() override;

  void 向服务器读取升级奖励信息();
  bool 升级奖励信息返回处理(Reply reply);
  void 领取奖励方法(int 序号);
  void 领取奖励接口();
  bool 领取奖励返回处理(Reply reply);
  void 刷新页面数据() const;

  std::array<int, 领取所需等级.size()> 奖励领取情况{};  // 1 or more once claimed.
  int 领取序号 = 0;
};
