/*
 * Brings the local stores up to date with granted rewards. 添加奖励 picks the store by kind: many
 * kinds add their amount, a few only set a flag that asks for a list to be read again, and a kind
 * without a case changes nothing. 通用奖励获得 does this for each entry of a list, in order.
 */
#include "activities/worship/worship_store.h"
#include "alliance/arena/rank_arena_screen.h"
#include "alliance/tokens/token_store.h"
#include "core/rewards/reward_data.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/manuals/manual_store.h"
#include "monetisation/events/carnival/carnival_screen.h"
#include "monetisation/events/princess_shop/princess_shop_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

using 新弟子数据C::已抽出;
using 新弟子数据C::新增弟子;

// The first of a kind becomes the disciple itself; the rest are souls.
void 获得魂魄(int id, int num) {
  if (已抽出(id)) return 新弟子数据C::增加弟子魂魄(id, num);
  新增弟子(id);
  // The new disciple itself uses up one, so a num of 5 adds 4 souls.
  新弟子数据C::增加弟子魂魄(id, num - 1);
}

// As 获得魂魄, but a single new disciple leaves no empty stack of souls.
void 获得弟子(int id, int num) {
  if (已抽出(id) || num >= 2) 获得魂魄(id, num);
  else 新增弟子(id);
}

}  // namespace

void 奖励Data::添加奖励(int 类型, int id, int num) {
  using enum 奖励类型;
  switch (static_cast<奖励类型>(类型)) {
    case 道具: 背包config::物品放入背包(id, num); break;
    case 装备: 新装备数据C::add一定数量装备(id, num); break;
    case 武功: 武功数据C::add一定数量武功(id, num); break;
    case 银两: 资源管理器::add银两(num); break;
    case 元宝: 资源管理器::add元宝(num); break;
    case 金叶子: 资源管理器::add金叶子(num); break;
    case 弟子魂魄: 获得魂魄(id, num); break;
    case 参悟经验: 资源管理器::add参悟经验(num); break;
    case 功力: 资源管理器::add功力(num); break;
    case 丹药: 资源管理器::丹药库存[std::to_string(id)] += num; break;
    case 装备碎片: 新装备数据C::add装备碎片(id, num); break;
    // Here num is a bonus kind and not an amount, so nothing is added up; the flag has the manuals
    // read again.
    case 武功秘诀: 秘诀数据C::需要重新读取秘诀list = true; break;
    case 岚誉点: 资源管理器::广告积分 += num; break;
    case 弟子: 获得弟子(id, num); break;
    case 神树果实: 参拜数据::需要读取果实列表 = true; break;
    case 论剑积分:
      // The score is a member of the arena screen, so it can be raised only while that object
      // exists.
      if (论剑C::instance) 论剑C::instance->论剑积分 += num;
      break;
    case 气海: 资源管理器::气海 += num; break;
    // The amount is not passed on here; the call takes only 恢复体力.
    case 体力: 资源管理器::体力元气精力恢复接口(资源管理器::恢复体力); break;
    case 宗门令牌: 联盟令牌数据::需要重新读取令牌 = true; break;
    case 公主商店积分: 公主商店积分数据::游商积分 += num; break;
    case 狂欢金令: 狂欢活动C::金令数量 += num; break;
    case 狂欢令: 狂欢活动C::令数量 += num; break;
    case 狂欢字: 狂欢活动C::添加狂欢字(id, num); break;
    default: break;  // The screens that show the other kinds read them from the server.
  }
}

void 奖励Data::通用奖励获得(const 奖励列表& 奖励list) {
  // The guard sits inside the loop, so a store that throws costs only its own entry, and what was
  // credited before it stays credited.
  for (const auto& 奖励 : 奖励list)
    engine::guarded("crediting a reward", [&] { 添加奖励(奖励.奖励类型, 奖励.奖励id, 奖励.奖励num); });
}
