// The dragon-vein hunt: a ring of twenty prizes that the token walks round, and now and then a secret chamber.
#pragma once

#include <array>

#include "activities/dragon_vein/vein_maps.h"
#include "activities/dragon_vein/vein_store.h"
#include "core/ui/screen.h"

class 龙脉C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;

  void 初始化探宝页面();
  void 密室外页面初始化() const;
  void 初始化进入密室显示() const;
  void 初始化宝物列表();
  void 初始化密室宝物列表();
  void 画宝物列表(const 龙脉Config::地图& 图, int 所在);
  void 设置格子底色(engine::Color 颜色) const;

  void 探宝();
  void 十连探宝();
  void 今日得宝();
  void 进入密室初始化();
  void 退出密室();
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);

  void 开始移动(const 龙脉数据::探宝结果& 结果);
  void 从当前格子移动目标格数(int 步数);
  void 移动动画();
  void 走完();
  void 移动结束添加奖励();
  void 初始化密室崩塌显示();
  void 启用探宝按钮(bool 启用) const;

  Node 令牌(int 格子) const;
  Node 标记(int 格子) const;

  bool 密室内 = false;
  engine::Color 密室颜色 = engine::Color::white;
  int 当前格子temp = 0;
  int 剩余移动步数 = 0;
  bool 移动中 = false;
  龙脉数据::探宝结果 上次结果;
  Node 上次所在格;
};
