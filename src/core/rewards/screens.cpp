/*
 * Registers the reward pop-up and the advertisement cover as modules, and the drop list as a
 * resident.
 */
#include "core/rewards/ad_overlay.h"
#include "core/rewards/drop_list.h"
#include "core/rewards/reward_panel.h"
#include "core/ui/registry.h"

namespace screens {

void core_rewards() {
  module<展示奖励面板>("通用奖励页面");
  module<广告遮挡C>("广告遮挡");
  resident<奖励展示C>("模块/奖励/掉落奖励", UI层级::弹出顶部);
}

}  // namespace screens
