// The mountains with a grid of nine cells in place of the guardians: the boss comes out when every cell is beaten.
#pragma once

#include "campaign/mountains/mountain_screen.h"

class 新版名山C : public 名山基类 {
 private:
  static constexpr int 藏宝者位置 = 10;

  void created() override;
  Reply 请求进度() const override;
  void 接口返回_名山初始化信息(Reply& reply) override;
  void 挑战所选名山() override { 名山挑战接口(藏宝者位置); }
  void 领取首通奖励接口() override;
  void 刷新页面内容() override;
  void 战斗归来() override;

  const 新版名山Config::名山BossInfo& 九宫配置() const { return 新版名山Config::名山配置.at(当前选择名山index); }
  bool 已击败(int 位置) const { return 九宫.九宫格通关次数.at(位置) >= 九宫配置().各位置解锁所需.at(位置); }
  bool 有宝箱(int 位置) const { return 位置 == 九宫配置().宝箱位置 && !九宫.九宫格宝箱领取情况; }
  std::string 获取九宫格怪物名() const { return 九宫配置().名字 + "恶徒"; }
  std::string 获取九宫格进度() const;

  void 刷新九宫格();
  void 刷新格子(int 位置) const;
  void 展示翻牌动画(int 序号) const;
  void 点击九宫格方法(int index);
  void 名山挑战接口(int 位置);
  void 名山挑战返回(int 位置, int 得星);
  void 领取九宫格宝箱接口(int 位置);

  名山Data::九宫格数据 九宫;
  std::vector<int> 待翻开;  // They flip once the battle no longer hides them.
};
