// The ladder of mountains, each held by four guardians and a boss, and its elite mode.
#pragma once

#include "campaign/mountains/mountain_screen.h"

class 名山C : public 名山基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  Reply 请求进度() const override;
  void 接口返回_名山初始化信息(Reply& reply) override;
  void 挑战所选名山() override;
  void 名山挑战返回(int 得星);
  void 领取首通奖励接口() override;
  void 刷新页面内容() override;
  void 显示守卫() const;
  void 显示守卫进度(int 已击败) const;
  void 显示模式(bool 精英) const;

  // Elite mode, in elite_mode.cpp.
  名山Data::精英名山记录& 所选精英记录() { return 精英名山数据.各山.at(当前选择精英名山index); }
  void 进入精英模式();
  void 读取精英副本信息接口();
  void 刷新精英页面内容();
  void 刷新精英宝箱();
  void 点击精英战按钮();
  void 精英挑战接口();
  void 精英挑战返回(int 得星);
  void 点击十连精英挑战按钮();
  void 十连精英挑战返回(Reply reply);
  void 确认重置精英次数();
  void 重置精英次数返回(Reply reply);
  void 点击领取精英宝箱奖励(int 星级);
  void 领取精英宝箱返回(int 星级, Reply reply);

  int 甲乙丙丁 = 0;  // The guardians beaten at the frontier.
  名山Data::精英名山初始化数据 精英名山数据;
  int 当前选择精英名山index = 0;
};
