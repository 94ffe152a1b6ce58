// Growth changes values that the lineup shows, and that it must then read again.
#pragma once

#include "battle/lineup/lineup_store.h"
#include "disciples/disciple_record.h"

inline void 标记阵容属性过期() {
  阵容数据::需要重新读取面板数据 = true;
  阵容数据::需要重新读取阳七星数据 = true;
}

inline void 标记阵容属性过期(const 弟子newData& 弟子) {
  if (弟子.已上阵()) 标记阵容属性过期();
}
