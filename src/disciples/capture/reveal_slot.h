// How the slots of a draw burst into view, on the capture screen and in the tavern.
#pragma once

#include "engine/node.h"

namespace 抽卡格 {

// Between two slots of ten.
inline constexpr engine::Seconds 正常间隔{0.5}, 加快间隔{0.065};

void 现身(const engine::Node& 格, float 大小);
void 收起(const engine::Node& 格);

}  // namespace 抽卡格
