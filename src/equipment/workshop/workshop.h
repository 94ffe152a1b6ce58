// What the workshop screens have in common: the way back to the equipment list, and the lineup's stake in a piece.
#pragma once

#include "battle/lineup/lineup_store.h"
#include "equipment/gear/equipment_screen.h"

namespace 装备工坊 {

inline void 刷新装备列表() {
  if (装备管理C::instance) 装备管理C::instance->装备列表().刷新页面_刷新翻页();
}

inline void 属性已变(const 装备newData& 装备) {
  if (装备.已穿戴()) 阵容数据::需要重新读取面板数据 = true;
}

// Turns the player away from a screen that is being shown.
inline void 拒绝进入(UI基类& 页面, std::string_view 理由) {
  页面.关闭页面();
  toast("{}", 理由);
}

}  // namespace 装备工坊
