/*
 * Recruits from the soul whose row was pressed, and on closing has the roster redraw its list,
 * counts and red dot, provided that the roster exists.
 */
#include "disciples/roster/recruit_screen.h"

#include "core/ui/paged_list.h"
#include "disciples/roster/roster_screen.h"

void 弟子招募C::created() {
  UI基类::created();
  // The row itself has the list redrawn afterwards.
  observe(*this, "点击招募按钮", [](int 序号) {
    if (const auto 魂魄 = 新弟子数据C::根据序号获取弟子魂魄(序号)) 新弟子数据C::招募弟子方法(魂魄->唯一ID);
  });
}

void 弟子招募C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() != "关闭按钮" || !弟子UIC::instance) return;
  弟子UIC::instance->弟子列表().刷新页面_刷新翻页();
  弟子UIC::instance->刷新数量();
  弟子UIC::instance->刷新招募红点();
}
