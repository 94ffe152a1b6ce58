/*
 * Shows the codex in three tabs and opens the details of a picked entry. The codex data is
 * prepared before the first tab is chosen, and 上次选中 then decides which tab's function receives a
 * picked row. Those functions answer an entry that is still locked with a toast.
 */
#include "equipment/codex/codex_screen.h"

#include <array>

#include "core/ui/atlas.h"
#include "core/ui/source_registry.h"
#include "details/art_detail.h"
#include "disciples/roster/detail_screen.h"
#include "lists/collections/codex_sources.h"

namespace {

void 查看弟子(int 序号) {
  const auto 条目 = GameMainData::行<武林谱弟子数据>(序号);
  if (条目->未解锁()) return toast("该灵兽还未获得过");
  弟子详情C::预览(条目->弟子ID);
}

void 查看装备(int 序号) {
  const auto 条目 = GameMainData::行<武林谱装备数据>(序号);
  if (条目->未解锁()) return toast("该装备还未获得过");
  UIManager::instance->OpenUI_不关闭其他UI("通用装备详情", 条目->装备ID);
}

void 查看武功(int 序号) {
  const auto 条目 = GameMainData::行<武林谱武功数据>(序号);
  if (条目->未解锁()) return toast("该仙法还未获得过");
  查看武功详情C::查看图鉴(条目->武功ID);
}

struct 图鉴分页 {
  const char* 按钮;
  const char* 列表;
  void (*查看)(int 序号);
};

constexpr std::array<图鉴分页, 3> 各分页{{
    {"弟子tab", "弟子列表", 查看弟子},
    {"装备tab", "装备列表", 查看装备},
    {"武功tab", "武功列表", 查看武功},
}};

}  // namespace

void 武林谱C::数据填充() {
  GameMainData::武林谱初始化数据();
  选择分页(0);
}

void 武林谱C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  for (int 分页 = 0; 分页 < engine::count(各分页); ++分页) {
    if (btn.name() == 各分页.at(分页).按钮) 选择分页(分页);
  }
}

void 武林谱C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  // Other operations only mark the row. The row number means nothing without its tab, since each
  // function reads a different kind of data.
  if (操作序号 == 0) 各分页.at(上次选中).查看(ID);
}

// Hides the other lists and redraws every tab image, so exactly one tab looks selected.
void 武林谱C::选择分页(int 分页) {
  上次选中 = 分页;
  for (int i = 0; i < engine::count(各分页); ++i) {
    if (i == 分页) panel(各分页.at(i).列表).show();
    else 收起面板(各分页.at(i).列表);
    button(各分页.at(i).按钮).image().set(图集C::获取tab页选中图(i == 分页 ? 1 : 0));
  }
}
