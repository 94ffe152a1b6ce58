// The achievements: each one's current tier, claiming a tier that is reached, and the way to where it grows.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "lists/achievement_source.h"

class 成就C : public UI基类 {
 public:
  void 数据填充() override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void 领取成就奖励方法();
  void 领取成就奖励接口();
  void 领取成就奖励返回处理(Reply reply);
  void 前往方法() const;

  std::shared_ptr<成就系统数据::运行data_> 成就Data;
};
