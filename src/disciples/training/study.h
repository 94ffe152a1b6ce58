// Martial study: souls or essence fed to a disciple raise four values, up to caps that its breakthroughs set.
#pragma once

#include <array>

#include "disciples/disciple_record.h"

namespace 弟子武学 {

// The item's id stands where the id of a kind of soul would.
inline constexpr int 武学精华 = 58;

struct 属性 {
  const char* 名字;
  float 当前;
  int 上限;
};

std::array<属性, 4> 各项属性(const 弟子newData& 弟子);
bool 判断是否达到上限(const 弟子newData& 弟子);
int 魂魄存量(int 魂魄id);

// Each toasts its outcome.
bool 向服务器发送修炼(弟子newData& 弟子, int 魂魄id);
bool 向服务器发送一键修炼(弟子newData& 弟子, int 魂魄id, int 数量);

}  // namespace 弟子武学
