/*
 * Registers the screen class 登录领奖活动C as the module named "登录领奖活动".
 */
#include "activities/login_reward/login_reward_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_login_reward() { module<登录领奖活动C>("登录领奖活动"); }

}  // namespace screens
