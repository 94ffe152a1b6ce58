// One-time rewards of 元宝 for reaching sect levels 3 to 60. The server keeps which were claimed; the screen shows
// the next unclaimed ones in four slots, masks those above the player's level, and claims the reward of a slot.
#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/ui/older/older_screen.h"

namespace 升级奖励Data {

// 0 while a reward is unclaimed.
inline std::array<int, 13> 奖励领取情况{};

}  // namespace 升级奖励Data

class 升级奖励UIBase : public UIBase {
 public:
  static constexpr std::array 对应等级{3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
  static constexpr std::array 奖励元宝数量{50, 60, 100, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1300};

  void 领取奖励(int index);
  void 奖励预览();
  void 关闭奖励预览();

 protected:
  void created() override;
  void 初始化() override;
  // The template binds every button to an operation, so "BTN_返回" closes nothing here.
  void 点击按钮(engine::Button /*btn*/) override {}

 private:
  void 向服务器读取资源信息();
  bool 升级奖励情况返回处理(Reply reply);
  bool 领取奖励返回处理(Reply reply);
  void 初始化页面();
  void 显示奖励(int 槽, int 奖励, bool 显示标签);

  bool 首次进入读取资源 = true;
  std::array<engine::Node, 4> 升级奖励, 不能领奖遮挡;
  engine::Node 奖励预览页面;
  std::array<int, 4> 领取对应index{-1, -1, -1, -1};
  int 领取index = -1;
};
