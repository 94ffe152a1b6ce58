/*
 * Opens the video card and counts its five seconds down frame by frame, then hides it and reports
 * the reward, followed by the close.
 */
#include "monetisation/ads/ad_player.h"

#include <cmath>

namespace {

constexpr engine::Seconds 片长 = 5s;

}  // namespace

void 广告视频C::播放(int 广告随机码, 回调 通知) {
  UIManager::instance->OpenUI_不关闭其他UI("广告视频");
  auto& 视频 = UIManager::instance->已创建页面("广告视频").get<广告视频C>();
  视频.通知 = std::move(通知);
  视频.剩余 = 片长;
  视频.text("T场次").set("第 {} 场", 广告随机码);
  视频.显示剩余();
}

// On real time: a battle's speed does not shorten a video.
void 广告视频C::frame() {
  剩余 -= engine::time::realDelta();
  if (剩余 > 0s) return 显示剩余();
  // Moved to a local first, since a callback may start another video, which assigns 通知.
  const auto 看完 = std::move(通知);
  node().hide();
  看完.奖励();
  看完.关闭();
}

void 广告视频C::显示剩余() {
  // Rounded up: with 4.2 seconds left it shows 5, and the bar stands at 1 - 4.2 / 5 = 0.16.
  text("T广告倒计时").set("{}秒后获得奖励", engine::toInt(std::ceil(剩余.count())));
  image("广告进度").setFill(static_cast<float>(1 - 剩余 / 片长));
}
