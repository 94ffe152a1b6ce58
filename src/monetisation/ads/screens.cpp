/*
 * Registers the video card under the page name 广告视频, by which 播放 opens it, on the layer 弹出顶部.
 */
#include "core/ui/registry.h"
#include "monetisation/ads/ad_player.h"

namespace screens {

void monetisation_ads() { screen<广告视频C>("广告视频", "模块/奖励/广告视频", UI层级::弹出顶部); }

}  // namespace screens
