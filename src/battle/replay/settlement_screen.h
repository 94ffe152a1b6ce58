// Shows what a battle brought, and books it: each settlement once, however often its battle is replayed.
#pragma once

#include "battle/replay/battle_reply.h"
#include "battle/replay/experience.h"
#include "core/ui/screen.h"

class 战斗结算C : public UI基类 {
 public:
  void 接收本场战斗结算(std::shared_ptr<const 战斗结算> 结算, bool 重播开启);
  void 点击按钮(Button btn) override;

 private:
  void 初始化结算(bool 入账一次);
  void 显示胜负() const;
  void 显示弟子经验() const;
  void 显示按钮() const;

  void 入账();

  void 查看奖励方法();
  void 重播方法() const;
  void 关闭之后() const;

  std::shared_ptr<const 战斗结算> 本场战斗结算;
  std::vector<弟子成长> 弟子成长组;  // As booked: the stores no longer know the levels before.
  bool 重播是否开启 = false;
  bool 奖励待领取 = false;
};
