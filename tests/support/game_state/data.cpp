/*
 * Hands the game's tables to keep. They have to be filled before this runs, because what is taken
 * here is what each later test gets back. Restoring them lets a test alter a table entry without
 * spoiling it for others.
 */
#include "data/activity_table.h"
#include "data/art_table.h"
#include "data/artifact_table.h"
#include "data/awakening_table.h"
#include "data/bond_table.h"
#include "data/constants.h"
#include "data/disciple_fruit_table.h"
#include "data/disciple_table.h"
#include "data/equipment_table.h"
#include "data/firstgen/items.h"
#include "data/item_table.h"
#include "data/minor_tables.h"
#include "data/mountain_table.h"
#include "data/qi_table.h"
#include "data/worship_fruit_table.h"
#include "support/game_state/keep.h"

void keep_data() {
  // 侠客行C has a list of the same name, which keep_activities handles.
  keep(GameConfig::侠客行奖励List);
  keep(GameConfig::可选择道具Dic);
  keep(GameConfig::弟子_缘分config);
  keep(GameConfig::弟子config);
  keep(GameConfig::弟子成长config);
  keep(GameConfig::弟子突破魂魄需求);
  keep(GameConfig::弟子觉醒config);
  keep(GameConfig::抽卡时间);
  keep(GameConfig::武林意志配置);
  keep(GameConfig::神器config);
  keep(GameConfig::缘分config);
  keep(GameConfig::行舟config);
  keep(GameConfig::装备config);
  keep(GameConfig::装备数值config);
  keep(GameConfig::道具配置);
  keep(GameConfig::高人传授元数据);
  keep(丹药元数据C::丹药config);
  keep(参拜Config::果实config);
  // The two mountain tables share a member name but not a class, so neither line covers the other.
  keep(名山Config::名山配置);
  keep(新版名山Config::名山配置);
  keep(武功Config::天赋武功元数据字典);
  keep(武功Config::武功元数据字典);
  keep(武功Config::武功数值config);
  // The rest of this class is kept by keep_activities.
  keep(活动工具C::活动元数据表);
  keep(活动工具C::活动配置list);
  keep(物品Config::道具配置);
  keep(真气数据::真气元数据配置);
}
