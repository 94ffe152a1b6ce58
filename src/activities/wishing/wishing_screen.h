// The wishing platform: the player names a gold disciple to wish for, and each wish draws a disciple or souls, as
// the server decides. A wish is free once its time has come, otherwise it costs 灵石; wishes earn points, and six
// points chests open at fixed thresholds.
#pragma once

#include <array>
#include <cstdint>

#include "core/net/reply.h"
#include "core/net/reward.h"
#include "core/ui/screen.h"

class 许愿台C : public UI基类 {
 public:
  static constexpr int 单次花费 = 300;
  static constexpr int 十连花费 = 3000;
  static constexpr std::array 积分宝箱需求{50, 120, 200, 350, 550, 800};

  // "25时1分1秒后免费", or the free wish.
  static std::string 免费倒计时文字(std::int64_t 剩余秒);

  void 初始化(int /*ID*/) override {}
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  // The template's chest buttons.
  void 点击积分宝箱(int 序号);

 private:
  void created() override;
  void fixedStep() override;

  void 初始化页面();
  void 读取许愿台信息接口();
  bool 读取许愿台信息接口返回处理(Reply reply);
  bool 读取许愿台积分奖励接口();  // True when the chests were read.
  bool 读取许愿台积分奖励接口返回处理(Reply reply);
  void 领取积分宝箱奖励接口();
  void 领取积分宝箱奖励接口返回处理(Reply reply);
  void 设置许愿弟子接口(int 弟子ID);
  void 设置许愿弟子接口返回处理(Reply reply, int 弟子ID);
  void 许愿寻仙接口();
  void 许愿寻仙接口返回处理(Reply reply, bool 免费);
  void 十连许愿寻仙接口();
  void 十连许愿寻仙接口返回处理(Reply reply);

  bool 验证许愿弟子是否设置();
  bool 有免费许愿() const;
  void 许愿寻仙方法();
  void 十连许愿寻仙方法();
  void 领取积分宝箱奖励();
  void 抽卡结果展示(bool 魂魄, int 弟子ID, int 数量);
  void 显示抽卡信息(const std::string& content);
  void Send_end();

  int 许愿弟子ID = 0;
  int 目标弟子ID = 0;
  std::array<int, 6> 宝箱领取情况{};
  std::int64_t 下次免费许愿时间戳 = 0;
  bool 免费已用 = false;  // A free wish was made since the last read.
  int 当前积分 = 0;
  bool 首次进入页面 = true;
  std::array<奖励列表, 6> 积分宝箱奖励;
  int 当前领取宝箱序号 = 0;
};
