// The loads that fill the registry.
#include "core/ui/source_registry.h"
#include "lists/achievement_source.h"
#include "lists/collections/art_fragment_source.h"
#include "lists/collections/codex_sources.h"
#include "lists/collections/pearl_source.h"
#include "lists/events/alliance_guess_source.h"
#include "lists/events/awakening_offer_source.h"
#include "lists/events/carnival_task_source.h"
#include "lists/events/fragment_workshop_source.h"
#include "lists/events/teaching_source.h"
#include "lists/letter_source.h"
#include "lists/qi_pavilion/qi_pavilion_source.h"
#include "lists/shops/alliance_shop_source.h"
#include "lists/shops/event_shop_sources.h"
#include "lists/shops/points_shop_sources.h"
#include "lists/shops/star_shop_sources.h"
#include "lists/task_source.h"
#include "lists/tiers/princess_rebate_source.h"
#include "lists/tiers/sponsorship_tier_sources.h"
#include "lists/tower/tower_achievement_source.h"
#include "lists/tower/tower_ranking_source.h"
#include "shell/player/resources.h"

namespace GameMainData {

// These one-line loaders each tie a plain function name to one source type and hand on the result
// of 加载, so that callers need not include the source's header.
bool 成就系统初始化数据() { return 加载<成就系统数据>(); }
bool 血战排行榜初始化数据() { return 加载<血战排行榜数据>(); }
bool 锁妖塔成就奖励初始化数据() { return 加载<锁妖塔成就奖励>(); }
bool 联盟竞猜列表初始化数据() { return 加载<联盟16强数据>(); }
bool 碎片坊初始化数据() { return 加载<碎片坊数据>(); }
bool 狂欢活跃有礼初始化数据() { return 加载<狂欢活跃有礼数据>(); }

bool 充值商店初始化数据() { return 加载<充值商店数据>(); }
bool 公主商店初始化数据() { return 加载<公主商店数据>(); }
bool 公主返利初始化数据() { return 加载<公主商店返利数据>(); }
bool 续命商店初始化数据() { return 加载<续命商店数据>(); }
bool 联盟商店初始化数据() { return 加载<联盟商店数据>(); }
bool 广告商城列表初始化数据() { return 加载<广告点商城数据>(); }
bool 狂欢豪华兑换初始化数据() { return 加载<狂欢豪华兑换数据>(); }
bool 狂欢福利兑换初始化数据() { return 加载<狂欢福利兑换数据>(); }
bool 狂欢集字兑换初始化数据() { return 加载<狂欢集字兑换数据>(); }
bool 锁妖塔成就商店初始化数据() { return 加载<锁妖塔成就兑换数据>(); }
// Run when the pavilion opens and again after each successful purchase or refresh. It brings the
// time of the next free refresh along with the offers.
bool 灵气阁初始化数据() { return 加载<灵气阁数据>(); }
bool 星辉商店初始化数据() { return 加载<星辉商店数据>(); }
bool 星尘商店初始化数据() { return 加载<星尘商店数据>(); }

bool 累计赞助活动初始化数据() { return 加载<累计充值活动数据>(); }
bool 单笔赞助活动初始化数据() { return 加载<单笔赞助活动数据>(); }

bool 武功残章初始化数据() { return 加载<武功残章数据>(); }
bool 高人传授初始化数据() { return 加载<高人传授数据>(); }
bool 觉醒特惠初始化数据() { return 加载<觉醒特惠数据>(); }

// The result is dropped, so a caller cannot tell from this function whether the load worked.
void 灵珠初始化数据() { 加载<灵珠数据>(); }

// Three separate sources are loaded one after another. A false result from one does not stop the
// next, and none is reported.
void 武林谱初始化数据() {
  加载<武林谱弟子数据>();
  加载<武林谱装备数据>();
  加载<武林谱武功数据>();
}

bool 传书初始化数据() { return 加载<传书数据>(); }

bool 每日任务初始化数据() { return 加载<每日任务数据>(); }

bool 登录后加载的数据() {
  // Both loads are required, and they run in this order: if the letters fail, the daily tasks are
  // not asked for and the caller gets false.
  if (!传书初始化数据() || !每日任务初始化数据()) return false;
  // The offer is optional. It is loaded only when the flag is 1, and its failure does not change
  // the result.
  if (资源管理器::觉醒特惠出现情况 == 1) 觉醒特惠初始化数据();
  return true;
}

}  // namespace GameMainData
