// The main page: the two bars that frame every other page, and the pasture with the lineup between them.
// It is opened once, after login, and is never hidden.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ui/screen.h"
#include "shell/home/marquee.h"

// How the top bar writes silver: 999999, 123万, 1亿.
std::string 银两简写(std::int64_t 银两);

class 主页面C : public UI基类 {
 public:
  static inline engine::Instance<主页面C> instance;

  // With 1 when the sect has just been named, else 0.
  void 初始化(int ID) override;
  void 数据填充() override;

  // Where the road from login ends.
  void 资源读取完成初始化页面();

  void 刷新主页面();  // The top bar.
  void 初始化主页阵容();
  void 刷新页面充值开放();
  void 初始主页面按钮显示();
  void 开启下雨特效();  // If it rains and the player wants to see it.
  void 关闭下雨特效();

  // Unless forced, asks the server at most every two minutes.
  void 刷新界面红点(bool 强制刷新);
  void 刷新基金红点();
  void 刷新背包红点();
  void 刷新奇遇红点();
  void 刷新联盟红点(bool state);
  void 开关登录领奖活动(bool state);

 protected:
  void created() override;
  void enabled() override;
  void fixedStep() override;
  void frame() override;

 private:
  void 绑定操作();
  bool 有日常入口();
  void 起名后读取();
  void 跑马灯运行();
  void 觉醒特惠倒计时();

  void 读取主页红点信息();
  void 刷新传书红点();
  void 传书定时加载();

  int 新号 = 0;

  跑马灯 跑马灯_;
  engine::Seconds 读取跑马灯倒计时{};
  std::optional<float> curX;              // where the marquee's text is, whether in sight or not
  std::optional<std::string> 待写跑马灯;  // what it says next when it is in sight

  std::int64_t 上次读取主页红点时间戳 = 0;
  std::int64_t 上次读取传书时间戳 = 0;
};
