/*
 * Makes the two lineup residents, registers the lineup screens and their components by name, and
 * fills the table of list sources.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/lineup/earlier_lineup_screen.h"
#include "firstgen/lineup/lineup_detail_screen.h"
#include "firstgen/lineup/lineup_model.h"
#include "firstgen/lineup/lineup_screen.h"

namespace screens {

void firstgen_lineup() {
  resident<阵容Model>();
  resident<阵容C>();

  screen<阵容UIBaseNew>("阵容UI", "模块/旧版阵容/阵容UI");
  component<阵容格子按钮C>("阵容格子按钮C");
  screen<阵容UIBase>("旧阵容UI", "模块/旧版阵容/旧阵容UI");
  component<头像点击C>("头像点击C");
  screen<阵容弟子详情UIBaseNew>("阵容弟子详情UI", "模块/旧版阵容/阵容弟子详情UI");

  // Sources are stored as functions, so rows are built at each call from the lineup as it then
  // stands.
  auto& 列表 = GameMainData::旧版列表;
  列表["阵容一格弟子"] = [] { return 阵容Model::返回阵容选择List(1); };
  列表["阵容两格弟子"] = [] { return 阵容Model::返回阵容选择List(2); };
  列表["阵容三格弟子"] = [] { return 阵容Model::返回阵容选择List(3); };
  列表["阵容四格弟子"] = [] { return 阵容Model::返回阵容选择List(4); };
  列表["阵容弟子列表"] = 阵容C::转化阵容弟子List;
  列表["旧阵容记录列表"] = 阵容UIBase::转化阵容记录List;
  列表["阵容弟子武功列表"] = 阵容弟子详情UIBaseNew::转化阵容弟子武功List;
}

}  // namespace screens
