// The little that the screen framework must know of the features above it.
#pragma once

namespace 玩家状况 {

int 等级();
bool 装备已满();
bool 奇遇加载中();

// Whether a module's red dot, fed by that source, is lit.
bool 红点亮着(int 数据编号);

}  // namespace 玩家状况
