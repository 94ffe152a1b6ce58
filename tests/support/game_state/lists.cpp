#include "lists/blacksmith/recipe_table.h"
#include "lists/events/carnival_task_source.h"
#include "lists/events/fragment_workshop_source.h"
#include "lists/merchant/goods_store.h"
#include "lists/merchant/goods_table.h"
#include "lists/merchant/merchant_screen.h"
#include "lists/qi_pavilion/qi_pavilion_screen.h"
#include "lists/shops/alliance_shop_source.h"
#include "lists/shops/event_shop_sources.h"
#include "lists/tiers/princess_rebate_source.h"
#include "lists/tiers/sponsorship_tier_sources.h"
#include "lists/water_pavilion/water_pavilion_screen.h"
#include "support/game_state/keep.h"

void keep_lists() {
  keep(公主商店返利数据::档位奖励领取情况);
  keep(公主商店返利数据::累计充值元宝);
  keep(商贾C::instance);
  keep(商贾config::商贾运行list);
  keep(商贾config::配置list);
  keep(水阁C::instance);
  keep(灵气阁C::下次免费刷新时间戳);
  keep(狂欢活跃有礼数据::本期名山挑战次数);
  keep(狂欢活跃有礼数据::本期残章拼合次数);
  keep(狂欢活跃有礼数据::本期消耗精力点数);
  keep(狂欢活跃有礼数据::本期血战过关数);
  keep(碎片坊数据::今日已免费刷新次数);
  keep(碎片坊数据::元宝刷新次数);
  keep(碎片坊数据::怒气值);
  keep(碎片坊数据::杠杆);
  keep(碎片坊数据::玲珑王猜拳开启状态);
  keep(碎片坊数据::碎片坊增加免费次数);
  keep(累计充值活动数据::当前赞助元宝);
  keep(累计充值活动数据::活动结束时间戳);
  keep(联盟商店Data::当前功勋点);
  keep(联盟商店Data::当前贡献点);
  keep(联盟商店Data::当前金属碎片);
  keep(锁妖塔成就兑换数据::锁妖塔积分);
  keep(隐世铁匠数据::打造装备配方Dic);
}
