/*
 * Fills the game's tables by calling one initialiser after another in a fixed sequence. No call
 * here hands anything to the next, so a table computed from others can find them only in the
 * shared data that earlier calls left behind. The order of the lines therefore carries the
 * dependencies, and a new initialiser belongs below those whose data it reads.
 */
#include "shell/startup/table_loader.h"

#include "activities/achievements/achievement_table.h"
#include "activities/activity_registry.h"
#include "activities/dragon_vein/vein_maps.h"
#include "activities/sign_in/sign_in_store.h"
#include "activities/tasks/task_store.h"
#include "activities/viewing_hall/offer_table.h"
#include "alliance/arena/ladder_goods.h"
#include "campaign/board/board_table.h"
#include "campaign/main/chapter_table.h"
#include "campaign/tower/tower_table.h"
#include "core/ui/modules.h"
#include "core/util/formulas.h"
#include "data/art_table.h"
#include "data/disciple_fruit_table.h"
#include "data/firstgen/items.h"
#include "data/game_config.h"
#include "data/mountain_table.h"
#include "data/qi_table.h"
#include "data/worship_fruit_table.h"
#include "disciples/fame/fame_table.h"
#include "disciples/meridians/meridian_table.h"
#include "lists/blacksmith/recipe_table.h"
#include "lists/merchant/goods_table.h"
#include "monetisation/notices/flip_cards_screen.h"
#include "shell/tutorial/hint_screen.h"

// The bonds read the disciples, equipment and arts; the arena shop reads the equipment and items.
void 配置管理器::初始化全部配置() {
  Config大功能::初始化配置();
  GameConfig::初始化弟子配置();
  GameConfig::初始化_弟子觉醒配置();
  GameConfig::初始化装备配置();
  GameConfig::初始化突破魂魄所需配置();
  GameConfig::初始化道具配置();
  GameConfig::初始化行舟配置();
  GameConfig::奇遇_初始化侠客行奖励();
  GameConfig::初始化武林意志配置();
  Config玩家经验::初始化配置();
  丹药元数据C::初始化();
  经脉config::初始化配置();
  武功Config::初始化配置();
  // The bonds start here because their three sources are filled by now: disciples and equipment
  // near the top, the arts on the line just above.
  GameConfig::初始化缘分配置();
  GameConfig::初始化弟子_缘分配置();
  商贾config::初始化配置();
  名山Config::初始化配置();
  新版名山Config::初始化配置();
  物品Config::初始化配置();
  血战Data::初始化血战对阵字典();
  GameConfig::初始化_高人传授数据();
  真气数据::初始化真气元数据();
  活动工具C::初始化活动元数据();
  活动工具C::活动弟子对应销售描述_配置方法();
  每日任务Data::初始化配置();
  签到数据::初始化签到奖励配置();
  龙脉Config::奇遇_龙脉初始化();
  声望数据::初始化所需灵珠配置表();
  声望数据::初始化灵珠属性配置表();
  隐世铁匠数据::初始化打造装备配置();
  GameConfig::初始化可选择道具();
  GameConfig::初始化神器配置();
  成就数据::初始化成就配置();
  登录翻牌C::初始化();
  主副本Config::初始化();
  参拜Config::初始化果实配置();
  主线副本Config::初始化();
  // The hint screen looks its entry up with at(), which throws on a missing key, so this has to
  // run before the first hint.
  非强制引导C::初始化非强制引导();
  积分论剑数据::初始化_论剑商店();
  观影堂Config::初始化观影奖励();
}
