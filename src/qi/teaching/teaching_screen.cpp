/*
 * Lists the visiting masters, sends the chosen offer and shows what the disciples gained. Closing
 * the result rebuilds the rows before the list redraws, falling back to the first page if the
 * current one is gone.
 */
#include "qi/teaching/teaching_screen.h"

#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/ui/source_registry.h"
#include "data/disciple_table.h"
#include "lists/events/teaching_source.h"
#include "shell/bag/bag_store.h"

void 高人传授C::数据填充() { GameMainData::高人传授初始化数据(); }

void 高人传授C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "关闭传授结果") {
    panel("传授结果").hide();
    GameMainData::高人传授初始化数据();
    list().刷新页面_越界回首页();
  }
}

void 高人传授C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  const auto 高人 = GameMainData::行<高人传授数据>(ID);
  // Operation 1 offers 仙酿 and needs enough of it in the bag; operation 0 accepts the teaching
  // without.
  if (操作序号 == 1) {
    const int 所需女儿红 = 高人->所需女儿红();
    if (背包config::获取道具数量(传授数据::仙酿ID) < 所需女儿红) return toast("仙酿不足");
    高人ID = 高人->高人ID;
    传授(true, 所需女儿红);
  } else if (操作序号 == 0) {
    高人ID = 高人->高人ID;
    传授(false, 0);
  }
}

void 高人传授C::传授(bool 女儿红, int 所需女儿红) {
  if (const auto 结果 = 传授数据::高人传授接口(高人ID, 女儿红, 所需女儿红)) 显示传授结果(*结果);
}

void 高人传授C::显示传授结果(const 传授数据::传授结果& 结果) const {
  panel("传授结果").show();
  const auto 格子组 = panel("弟子经验Transform").children();
  // Cells are matched by experience slot and may leave gaps, so the previous result has to be
  // hidden first.
  for (const auto& 格 : 格子组) 格.hide();
  for (const auto& 弟子 : 结果.弟子) {
    const auto 格 = 格子组.at(弟子.格子);
    格.show();
    格.child("品质图").get<通用品质图显示>().初始化(通用品质图显示::弟子, 弟子.弟子ID);
    格.text("name").set(GameConfig::get弟子元Data(弟子.弟子ID).名字);
    格.text("exp").set("经验+{}", 结果.传授经验);
    const bool 升级 = 弟子.旧等级 < 弟子.新等级;
    格.child("levelup").show(升级);
    格.text("level").set(升级 ? fmt::format("{}级", 弟子.旧等级) : "");
    格.text("level_new").set(升级 ? fmt::format("{}级", 弟子.新等级) : "");
  }
}
