/*
 * Registers the screen class 升级奖励C as the module named "升级奖励".
 */
#include "activities/level_rewards/level_rewards_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_level_rewards() { module<升级奖励C>("升级奖励"); }

}  // namespace screens
