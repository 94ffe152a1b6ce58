/*
 * Hands the campaign's tables, progress and screen to keep, with the board and tower tables beside
 * them.
 */
#include "campaign/board/board_table.h"
#include "campaign/main/campaign_screen.h"
#include "campaign/main/campaign_store.h"
#include "campaign/main/chapter_table.h"
#include "campaign/main/drop_table.h"
#include "campaign/main/first_clear_store.h"
#include "campaign/main/monster_table.h"
#include "campaign/tower/tower_table.h"
#include "support/game_state/keep.h"

void keep_campaign() {
  // 主副本Config and 主线副本Config differ by one character but are two classes, each with its own lines.
  keep(主副本Config::主副本地图配置);
  keep(主副本Config::地图怪物字典);
  keep(主副本Config::怪物对阵字典);
  keep(主线副本C::instance);
  keep(主线副本Config::副本怪物配置);
  keep(主线副本Config::副本怪物配置表);
  keep(主线副本Config::区服首通奖励配置);
  keep(主线副本Config::江湖配置);
  keep(主线副本Config::精英掉落物配置);
  keep(主线副本Config::首次通关奖励配置);
  keep(主线副本Data::副本信息Dic);
  keep(主线副本Data::大副本信息Dic);
  keep(主线副本Data::大副本进度);
  keep(主线副本Data::有开区冲关活动);
  keep(主线副本Data::第二章结束剧情触发);
  keep(主线副本Data::解锁了新的副本);
  keep(区服首通Data::首通奖励展示List);
  keep(血战Data::历史最高闯关数);
  keep(血战Data::昨日排行);
  keep(血战Data::血战关数与敌方等级对应关系_地磅);
  keep(血战Data::血战关数与敌方等级对应关系_天磅);
  // Six dictionaries in all: 1 to 3 stars here, and the same three for 难度2.
  keep(血战Data::血战对阵字典_1星);
  keep(血战Data::血战对阵字典_2星);
  keep(血战Data::血战对阵字典_3星);
  keep(血战Data::血战难度2对阵字典_1星);
  keep(血战Data::血战难度2对阵字典_2星);
  keep(血战Data::血战难度2对阵字典_3星);
}
