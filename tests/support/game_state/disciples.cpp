/*
 * Hands the statics of the disciple screens, stores and tables to keep, together with the drawing
 * and tavern state.
 */
#include "disciples/artifacts/artifact_screen.h"
#include "disciples/breakthrough/breakthrough_screen.h"
#include "disciples/capture/capture_store.h"
#include "disciples/disciple_grades.h"
#include "disciples/disciple_store.h"
#include "disciples/fame/fame_table.h"
#include "disciples/meridians/meridian_table.h"
#include "disciples/roster/detail_screen.h"
#include "disciples/roster/roster_screen.h"
#include "disciples/tavern/tavern_store.h"
#include "support/game_state/keep.h"

void keep_disciples() {
  keep(声望数据::所需灵珠配置表);
  keep(声望数据::灵珠属性配置表);
  keep(弟子UIC::instance);
  keep(弟子突破C::弟子ID);
  keep(弟子突破C::查看类型);
  keep(弟子详情C::instance);
  keep(抽卡数据::常驻A卡池);
  keep(抽卡数据::常驻B卡池);
  keep(抽卡数据::常驻S卡池);
  // The 保底 and count members change with draws, so a test that draws would otherwise shift the
  // starting point of the next.
  keep(抽卡数据::常驻保底);
  keep(抽卡数据::常驻十连八折次数);
  keep(抽卡数据::常驻新手情况);
  keep(抽卡数据::常驻累计抽卡次数);
  keep(抽卡数据::怪兽UP保底);
  keep(抽卡数据::抽卡结果);
  keep(抽卡数据::活动S怪兽ID);
  keep(抽卡数据::活动S装备ID);
  keep(抽卡数据::装备UP保底);
  keep(抽卡数据::读取过卡池信息);
  // Each of the three grades, 丙, 乙 and 甲, has a list, a container and a 读取完了 flag. All three
  // members of a grade have to go back together to agree.
  keep(新弟子数据C::丙弟子列表);
  keep(新弟子数据C::丙弟子容器);
  keep(新弟子数据C::丙弟子读取完了);
  keep(新弟子数据C::乙弟子列表);
  keep(新弟子数据C::乙弟子容器);
  keep(新弟子数据C::乙弟子读取完了);
  keep(新弟子数据C::传功弟子容器);
  keep(新弟子数据C::已抽出弟子列表);
  keep(新弟子数据C::弟子列表);
  keep(新弟子数据C::弟子魂魄列表);
  keep(新弟子数据C::弟子魂魄容器);
  keep(新弟子数据C::甲弟子列表);
  keep(新弟子数据C::甲弟子容器);
  keep(新弟子数据C::甲弟子读取完了);
  keep(神器C::神器List);
  keep(经脉config::经脉配置字典);
  keep(酒楼数据::可抽甲列表);
  keep(酒楼数据::小酌);
  keep(酒楼数据::痛饮);
  keep(酒楼数据::豪饮);
}
