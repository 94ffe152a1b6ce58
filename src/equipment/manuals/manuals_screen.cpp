/*
 * Shows the owned manuals under three grade tabs, each with its own list source. Showing the page
 * sorts the arts and clears the selection; a tab press swaps the source and the button pictures,
 * and a row press opens that manual's actions.
 */
#include "equipment/manuals/manuals_screen.h"

#include <array>

#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/ui/ui_manager.h"
#include "equipment/arts/art_store.h"
#include "equipment/manuals/manual_store.h"
#include "lists/water_pavilion/water_pavilion_screen.h"

namespace {

struct 秘诀筛选 {
  const char* 按钮;
  const char* 数量文本;
  int 数据源;
  图组 按钮图;
};

// An entry's position is the number kept in 上次选中的筛选是, which starts at 0, so the first entry counts
// as the open tab.
constexpr std::array<秘诀筛选, 3> 各筛选{{
    {"查看甲", "T甲秘诀数量", 2004, 图集C::甲选中},
    {"查看乙", "T乙秘诀数量", 2005, 图集C::乙选中},
    {"查看丙", "T丙秘诀数量", 2006, 图集C::丙选中},
}};

}  // namespace

void 秘诀UIC::created() {
  instance = this;
  UI基类::created();
  observe(*this, "刷新页面", [this] { 刷新页面(); });
}

void 秘诀UIC::enabled() {
  武功数据C::武功排序方法();
  刷新页面();
}

void 秘诀UIC::刷新页面() {
  列表选中唯一ID = -1;
  // Calls the base version, since this class's own enabled() would come straight back here.
  UI基类::enabled();
}

void 秘诀UIC::数据填充() {
  for (const auto& 筛选 : 各筛选) text(筛选.数量文本).set("({})", GameMainData::获取对应数据源数量(筛选.数据源));
  秘诀列表().刷新页面_越界回首页();
}

void 秘诀UIC::点击按钮(Button btn) {
  const auto name = btn.name();
  // The water pavilion offers manuals for exchange: what this screen changed shows there once it closes.
  if (name == "关闭按钮") {
    if (const auto 水阁 = UIManager::instance->已创建页面("水阁")) 水阁.get<水阁C>().数据填充();
  }
  UI基类::点击按钮(btn);
  if (name == "查看秘诀说明按钮") panel("秘诀说明详情").show();
  else if (name == "关闭秘诀说明详情按钮") panel("秘诀说明详情").hide();
  for (int 筛选 = 0; 筛选 < engine::count(各筛选); ++筛选) {
    if (name == 各筛选.at(筛选).按钮) 选择筛选(筛选);
  }
}

void 秘诀UIC::操作数据源单行(int ID, int /*操作序号*/) {
  const auto 秘诀 = GameMainData::获取单行数据(秘诀列表().数据源序号, ID);
  if (!秘诀) return;
  执行填充(*秘诀);
  打开操作列表(ID);
}

void 秘诀UIC::选择筛选(int 筛选) {
  列表选中唯一ID = -1;
  // Needed because for the open tab both references below name the same button, and the second
  // picture set would mark it as not selected.
  if (筛选 == 上次选中的筛选是) return;
  const auto &原先 = 各筛选.at(上次选中的筛选是), &现在 = 各筛选.at(筛选);
  秘诀列表().切换数据源(现在.数据源);
  button(现在.按钮).image().set(现在.按钮图.at(0));
  button(原先.按钮).image().set(原先.按钮图.at(1));
  上次选中的筛选是 = 筛选;
}
