// The advertising layer. Its video is a card that counts down, then reports the reward and the close.
#pragma once

#include <functional>

#include "core/ui/screen.h"

class 广告视频C : public UI基类 {
 public:
  struct 回调 {
    std::function<void()> 奖励, 关闭;
  };

  // The code goes with the view, so that the server can match it with the claim.
  static void 播放(int 广告随机码, 回调 通知);

 private:
  void frame() override;
  void 显示剩余();

  回调 通知;
  engine::Seconds 剩余{};
};
