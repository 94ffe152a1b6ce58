// What the seven-star pages of the lineup screen and of the lineup manager paint alike.
#pragma once

#include <string>

#include "core/ui/bound_controls.h"

namespace 七星页面 {

int 七星令数量();

// The disciple's name, an invitation for an open slot, and nothing for a locked one.
std::string 星位名字(int id);

void 填充阳七星加成(const BoundControls& 页面);
void 填充阴七星(const BoundControls& 页面);
void 显示强化结果(const BoundControls& 页面, int 位置, int 原系数);

}  // namespace 七星页面
