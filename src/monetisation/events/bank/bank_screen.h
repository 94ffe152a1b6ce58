// The bank: for seven days a sect may buy one note, which then pays eight rebates in 灵玉 as the sect rises.
#pragma once

#include <array>
#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 钱庄C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 向服务器读取钱庄信息();
  bool 钱庄信息返回处理(Reply reply);
  bool 购买钱票接口(int 钱票类型);
  bool 购买钱票返回处理(Reply reply);
  void 领取返利方法(int 序号);
  bool 领取返利接口();
  bool 领取返利返回处理(Reply reply);

  int 购买钱票类型 = 0;  // 0 none, 1 copper, 2 silver, 3 gold
  std::int64_t 活动开始时间戳 = 0;
  std::array<int, 8> 钱票领取情况{};  // 1 claimed
  int 当前领取返利序号 = 0;

 private:
  void created() override;
  void fixedStep() override;

  void 刷新页面数据() const;
  void 初始化钱票领取情况() const;
  void 购买钱票(int 钱票类型);
  void 倒计时() const;

  static constexpr std::int64_t 活动时间 = 604800;
};
