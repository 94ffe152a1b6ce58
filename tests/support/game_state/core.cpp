/*
 * Hands to keep the statics that the other areas lean on: screen registries, the toast, the server
 * exchange and the deployment.
 */
#include "core/deployment.h"
#include "core/net/gateway.h"
#include "core/net/text_road.h"
#include "core/rewards/drop_list.h"
#include "core/ui/modules.h"
#include "core/ui/older/older_lists.h"
#include "core/ui/older/tip.h"
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "core/ui/toast.h"
#include "core/ui/ui_manager.h"
#include "core/util/formulas.h"
#include "support/game_state/keep.h"

void keep_core() {
  keep(Config大功能::模块配置dic);
  keep(Config玩家经验::等级经验);
  keep(GameMainData::数据源列表);
  keep(GameMainData::旧版列表);
  keep(UIManager::instance);
  keep(UI提示C::instance);
  keep(deployment);
  keep(screens::developerHeads);
  keep(screens::developerInfo);
  keep(screens::openable);
  keep(screens::residents);
  keep(奖励展示C::instance);
  keep(弹窗C::instance);
  // Finger::waitOutToast reads this flag. Left true by one test, it could cost the next up to 600
  // frames before its first input.
  keep(弹窗C::使用中);
  keep(服务器请求C::beforeExchange);
  keep(服务器请求C::onExchange);
  keep(服务器请求C::token);
  keep(服务器请求C::要发送的次数);
  keep(服务器请求C::账号异常);
}
