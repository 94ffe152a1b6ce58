// The daily board of nine cards. The server has settled what each flip wins, whichever card the player picks.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/net/reply.h"
#include "core/net/reward.h"
#include "core/ui/screen.h"

class 登录翻牌C : public UI基类 {
 public:
  // The server names a prize by its place here.
  static inline 奖励列表 登录翻牌奖池配置;
  static void 初始化();
  using UI基类::初始化;

  void 数据填充() override;

 private:
  static constexpr int 牌数 = 9;

  void created() override;

  void 读取登录翻牌接口();
  void 读取登录翻牌返回处理(Reply reply);
  void 翻牌方法(int 序号);
  void 翻牌接口(int 序号);
  void 翻牌返回处理(Reply reply, int 序号);

  // What the server announced for the next flip, if that is in the pool.
  std::optional<奖励展示Data> 下一份奖励() const;

  void 初始化页面();
  void 显示牌面(int 序号, const std::optional<奖励展示Data>& 奖励, bool 翻中);
  void 展示翻牌动画(int 序号, bool 结束展示);
  void 全部翻牌();

  std::array<bool, 牌数> 今日翻牌情况组{};
  std::vector<int> 奖池序号组;
  int 今日翻牌情况 = 0;  // 1 when today's flipping is over.
  int 连续翻牌次数 = 0;  // One less than today's flips.
  int 今日已翻次数 = 0;
  int 是否还有翻牌 = 0;
  bool 翻牌动画播放中 = false;
};
