/*
 * Makes a piece from the fragment row that was pressed and redraws the list, then on closing
 * refreshes the equipment page if there is one.
 */
#include "equipment/workshop/synthesis_screen.h"

#include "equipment/gear/equipment_store.h"
#include "equipment/workshop/workshop.h"

void 装备合成C::created() {
  UI基类::created();
  observe(*this, "点击合成按钮", [this](int 序号) {
    新装备数据C::合成装备(序号);
    list().刷新页面_越界回首页();
  });
}

void 装备合成C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() != "关闭按钮" || !装备管理C::instance) return;
  装备工坊::刷新装备列表();
  装备管理C::instance->刷新合成红点();
}
