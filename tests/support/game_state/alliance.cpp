/*
 * Hands the statics of the alliance, arena, shop, token and workshop headers to keep, so that
 * rankings, lists and open screens do not pass between tests.
 */
#include "alliance/alliance_store.h"
#include "alliance/arena/ladder_goods.h"
#include "alliance/arena/ladder_store.h"
#include "alliance/arena/rank_arena_screen.h"
#include "alliance/hall/alliance_screen.h"
#include "alliance/shop/shop_screen.h"
#include "alliance/tokens/token_store.h"
#include "alliance/workshop/workshop_screens.h"
#include "support/game_state/keep.h"

void keep_alliance() {
  keep(积分论剑数据::商店积分);
  keep(积分论剑数据::挑战人列表);
  keep(积分论剑数据::本服排名);
  keep(积分论剑数据::本服排行榜);
  keep(积分论剑数据::论剑商店Dic);
  keep(积分论剑数据::论剑成就Dic);
  keep(积分论剑数据::论剑积分);
  keep(积分论剑数据::跨服排名);
  keep(积分论剑数据::跨服排行榜);
  keep(联盟C::instance);
  // These reading times go back together with the 需要读取 flags further down.
  keep(联盟Data::上次读取紫禁之巅time);
  keep(联盟Data::上次读取联盟申请红点time);
  keep(联盟Data::已经读取过竞猜联盟列表);
  keep(联盟Data::已经读取过紫禁之巅对阵表);
  keep(联盟Data::当前申请的联盟id);
  keep(联盟Data::当前申请的联盟list);
  keep(联盟Data::支持联盟成员详情Dic);
  keep(联盟Data::是否可弹劾);
  keep(联盟Data::申请人List);
  keep(联盟Data::竞猜联盟ID);
  keep(联盟Data::联盟列表List);
  keep(联盟Data::联盟列表newList);
  keep(联盟Data::联盟成员List);
  keep(联盟Data::联盟盟主ID);
  keep(联盟Data::需要读取打开紫禁之巅面板);
  keep(联盟Data::需要读取联盟申请红点);
  keep(联盟令牌打造::instance);
  keep(联盟令牌数据::联盟令牌List);
  // Without this line, the flag left by one test would be paired with the restored list above.
  keep(联盟令牌数据::需要重新读取令牌);
  keep(联盟商店C::instance);
  keep(论剑C::instance);
}
