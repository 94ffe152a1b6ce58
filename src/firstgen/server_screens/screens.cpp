/*
 * Registers the old activity screens, each class under a name and a module path, together with the
 * resident 续命Model. Names and paths are plain strings, so a misspelt one still compiles.
 */
#include "core/ui/registry.h"
#include "firstgen/server_screens/fortune_screens.h"
#include "firstgen/server_screens/level_rewards_screen.h"
#include "firstgen/server_screens/life_dice.h"
#include "firstgen/server_screens/life_extension_screen.h"
#include "firstgen/server_screens/meridian_screens.h"

namespace screens {

void firstgen_server_screens() {
  resident<续命Model>();
  screen<升级奖励UIBase>("升级奖励UI", "模块/旧版活动/升级奖励UI");
  screen<经脉UIBase>("练脉UI", "模块/旧版活动/练脉UI");
  screen<吃鸡UIBase>("吃鸡UI", "模块/旧版活动/吃鸡UI");
  screen<续命UIBase>("续命UI", "模块/旧版活动/续命UI");
  screen<大理皇宫UIBase>("大理皇宫UI", "模块/旧版活动/大理皇宫UI");
  screen<翻牌子UIBase>("翻牌子UI", "模块/旧版活动/翻牌子UI");
  screen<财神到UIBase>("财神到UI", "模块/旧版活动/财神到UI");
}

}  // namespace screens
