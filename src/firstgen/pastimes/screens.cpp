/*
 * Registers the pastimes' screens with their templates, along with the model and the manager that
 * they use.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/pastimes/board_game.h"
#include "firstgen/pastimes/dunjia.h"
#include "firstgen/pastimes/light_foot.h"
#include "firstgen/pastimes/marquee_screen.h"

namespace screens {

void firstgen_pastimes() {
  component<qing轻功Model>("qing轻功Model");
  resident<烂柯棋阵管理器>();
  // The model comes with the light-foot screen's template, so a list asked for before that gets no
  // rows.
  GameMainData::旧版列表["轻功修炼列表"] = [] {
    return qing轻功Model::instance ? qing轻功Model::instance->获取转换后的List() : std::vector<ScrollData>{};
  };

  screen<遁甲符UIBase>("遁甲符UI", "模块/旧版活动/遁甲符UI");
  screen<遁甲阵UIBase>("遁甲阵UI", "模块/旧版活动/遁甲阵UI");
  screen<走马灯UIBase>("走马灯UI", "模块/旧版活动/走马灯UI");
  screen<轻功UIBase>("轻功UI", "模块/旧版活动/轻功UI");
  screen<烂柯棋阵UI>("烂柯棋阵UI", "模块/旧版活动/烂柯棋阵UI");
}

}  // namespace screens
