/*
 * Hands the static variables of the activity headers to keep, one call for each, as part of
 * keepGameState. A variable that tests can change needs its line here, or what one test leaves in
 * it reaches the next. The lines are sorted by class and then by member, which makes a gap easy to
 * spot.
 */
#include "activities/achievements/achievement_table.h"
#include "activities/activity_registry.h"
#include "activities/board_draw/board_draw_store.h"
#include "activities/bounty/bounty_screen.h"
#include "activities/bounty/bounty_store.h"
#include "activities/dragon_vein/vein_maps.h"
#include "activities/dragon_vein/vein_store.h"
#include "activities/hub/hub_screen.h"
#include "activities/hub/hub_store.h"
#include "activities/login_reward/login_reward_screen.h"
#include "activities/meal/meal_store.h"
#include "activities/sign_in/sign_in_store.h"
#include "activities/tasks/task_store.h"
#include "activities/viewing_hall/offer_table.h"
#include "activities/worship/worship_store.h"
#include "support/game_state/keep.h"

void keep_activities() {
  keep(侠客行C::侠客行奖励List);
  keep(侠客行数据::侠客行进度);
  keep(侠客行数据::活动结束时间戳);
  keep(参拜数据::今日参拜情况);
  keep(参拜数据::已参拜次数);
  keep(参拜数据::果实列表);
  // Kept along with the list above, so that flag and list agree after a restore.
  keep(参拜数据::需要读取果实列表);
  keep(吃鸡数据::吃中午叫花鸡情况);
  keep(吃鸡数据::吃晚上叫花鸡情况);
  keep(奇遇C::instance);
  keep(奇遇状态::仙岛红点);
  keep(奇遇状态::参拜红点);
  keep(奇遇状态::吃葡萄红点);
  keep(奇遇状态::奇遇资源加载中);
  keep(奇遇状态::寻宝红点);
  keep(奇遇状态::闭关红点);
  keep(成就数据::成就配置);
  keep(棋局数据::今日已下银两次数);
  keep(棋局数据::固定奖励ary);
  keep(棋局数据::固定奖励领取情况);
  keep(棋局数据::奖励List);
  keep(棋局数据::已下棋数);
  keep(棋局数据::已读取);
  keep(棋局数据::领取固定index);
  keep(每日任务Data::今日积分);
  keep(每日任务Data::本周积分);
  keep(每日任务Data::本月积分);
  keep(每日任务Data::每周宝箱配置);
  keep(每日任务Data::每周宝箱领取);
  keep(每日任务Data::每日宝箱配置);
  keep(每日任务Data::每日宝箱领取);
  keep(每日任务Data::每月宝箱配置);
  keep(每日任务Data::每月宝箱领取);
  keep(每日任务Data::还没有完成的任务);
  keep(每日任务Data::进行了还没有完成的任务);
  keep(每日任务Data::配置);
  // Two more members of this class, 活动元数据表 and 活动配置list, are kept by keep_data.
  keep(活动工具C::仙法活动ID1);
  keep(活动工具C::仙法活动ID2);
  keep(活动工具C::仙法活动第几天);
  keep(活动工具C::侠客行剩余天数);
  keep(活动工具C::抽卡活动第几天);
  keep(活动工具C::昨天是否有消费排行活动);
  keep(活动工具C::昨天是否有狂欢活动);
  keep(活动工具C::昨天是否有跨服血战活动);
  keep(活动工具C::是否有开区冲关活动);
  keep(活动工具C::活动弟子对应销售描述);
  keep(活动工具C::活动抽卡怪兽ID);
  keep(活动工具C::活动礼包ID);
  keep(活动工具C::皇宫活动第几天);
  keep(活动工具C::皇宫装备ID1);
  keep(活动工具C::皇宫装备ID2);
  keep(活动工具C::礼包活动第几天);
  keep(活动工具C::赞助开放状态);
  // Restoring the list below without this flag could leave a test with a list that does not match
  // it.
  keep(登录领奖活动C::主页面读取过了);
  keep(登录领奖活动C::活动list);
  keep(登录领奖活动C::活动持续天数);
  keep(登录领奖活动C::活动第几天);
  keep(登录领奖活动C::领取情况);
  keep(签到数据::is首月);
  keep(签到数据::上次拉取服务器日);
  keep(签到数据::今日前的签到情况);
  keep(签到数据::今日签到情况);
  keep(签到数据::签到第几日);
  keep(签到数据::签到累计奖励Dic);
  keep(签到数据::累计宝箱情况);
  keep(签到数据::累计签到次数);
  keep(签到数据::补签日);
  keep(签到数据::豪华签到情况);
  keep(签到数据::首月签到累计奖励Dic);
  keep(观影堂Config::观影堂配置);
  // These maps are taken as already filled, so an entry changed by a test does not last beyond it.
  keep(龙脉Config::密室地图字典);
  keep(龙脉Config::龙脉地图字典);
  // The counts and positions from here on describe one state of play and make sense only when
  // restored together.
  keep(龙脉数据::今日还可触发密室次数);
  keep(龙脉数据::密室内外);
  keep(龙脉数据::密室宝物列表编号);
  keep(龙脉数据::当前宝物列表编号);
  keep(龙脉数据::当前密室所在格子);
  keep(龙脉数据::当前所在格子);
  keep(龙脉数据::牛皮纸数量);
  keep(龙脉数据::羊皮纸数量);
  keep(龙脉数据::距离密室崩塌步数);
  keep(龙脉数据::距离进入密室步数);
}
