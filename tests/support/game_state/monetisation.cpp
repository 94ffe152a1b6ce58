#include "monetisation/ads/rewarded_ads.h"
#include "monetisation/cards/card_store.h"
#include "monetisation/events/carnival/carnival_screen.h"
#include "monetisation/events/princess_shop/princess_shop_store.h"
#include "monetisation/events/race/race_screen.h"
#include "monetisation/funds/fund_screens.h"
#include "monetisation/notices/flip_cards_screen.h"
#include "monetisation/notices/letter_archive.h"
#include "monetisation/offers/awakening_offer.h"
#include "support/game_state/keep.h"

void keep_monetisation() {
  keep(传书Data::存储的传书List);
  keep(公主商店积分数据::游商积分);
  keep(基金C::instance);
  keep(奖励C::上次视频结束time);
  keep(奖励C::失败方法);
  keep(奖励C::广告随机码);
  keep(奖励C::方法);
  keep(开区冲关C::上次读取排行榜时间戳);
  keep(开区冲关C::冲关奖励领取情况);
  keep(开区冲关C::活动名山进度);
  keep(开区冲关C::活动结束时间戳);
  keep(开区冲关C::通关奖励配置);
  keep(月卡数据::今日月卡奖励领取情况);
  keep(月卡数据::今日终身卡卡奖励领取情况);
  keep(月卡数据::月卡剩余天数);
  keep(月卡数据::月卡礼包奖励list);
  keep(月卡数据::本月月卡礼包领取情况);
  keep(月卡数据::每日奖励list);
  keep(月卡数据::终身卡每日奖励list);
  keep(月卡数据::终身卡激活情况);
  keep(月卡数据::终身卡礼包奖励list);
  keep(月卡数据::终身卡首次奖励领取情况);
  keep(狂欢活动C::令数量);
  keep(狂欢活动C::字数量);
  keep(狂欢活动C::活动结束时间戳);
  keep(狂欢活动C::金令数量);
  keep(登录翻牌C::登录翻牌奖池配置);
  keep(觉醒特惠D::觉醒特惠开始时间戳);
}
