#include "shell/startup/table_loader.h"

#include "core/ui/modules.h"
#include "core/util/formulas.h"
#include "data/firstgen/items.h"
#include "data/game_config.h"
#include "disciples/fame/fame_table.h"
#include "disciples/fruits/fruit_table.h"
#include "disciples/meridians/meridian_table.h"
#include "equipment/arts/art_table.h"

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
  GameConfig::初始化缘分配置();
  GameConfig::初始化弟子_缘分配置();
  // TODO(商贾config): 商贾config::初始化配置();
  // TODO(名山C): 名山C::初始化配置();
  // TODO(新版名山C): 新版名山C::初始化配置();
  物品Config::初始化配置();
  // TODO(血战Data): 血战Data::初始化血战对阵字典();
  GameConfig::初始化_高人传授数据();
  // TODO(真气数据): 真气数据::初始化真气元数据();
  // TODO(活动工具C): 活动工具C::初始化活动元数据();
  // TODO(活动工具C): 活动工具C::活动弟子对应销售描述_配置方法();
  // TODO(每日任务Data): 每日任务Data::初始化配置();
  // TODO(签到数据): 签到数据::初始化签到奖励配置();
  // TODO(龙脉Config): 龙脉Config::奇遇_龙脉初始化();
  声望数据::初始化所需灵珠配置表();
  声望数据::初始化灵珠属性配置表();
  // TODO(隐世铁匠数据): 隐世铁匠数据::初始化打造装备配置();
  GameConfig::初始化可选择道具();
  GameConfig::初始化神器配置();
  // TODO(成就数据): 成就数据::初始化成就配置();
  // TODO(登录翻牌C): 登录翻牌C::初始化();
  // TODO(主副本C): 主副本C::初始化();
  // TODO(参拜C): 参拜C::初始化果实配置();
  // TODO(主线副本C): 主线副本C::初始化();
  // TODO(非强制引导C): 非强制引导C::初始化非强制引导();
  // TODO(积分论剑数据): 积分论剑数据::初始化_论剑商店();
  // TODO(观影堂C): 观影堂C::初始化观影奖励();
}
