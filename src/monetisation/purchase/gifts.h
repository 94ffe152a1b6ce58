// What the screens that sell have in common: showing a gift, and taking it.
#pragma once

#include "core/net/frame.h"
#include "core/net/reward.h"
#include "engine/node.h"

namespace 礼品 {

// Fills the kit's Gift, and its GiftStrip.
void 显示(const engine::Node& 格, const 奖励展示Data& 奖励);
void 陈列(const engine::Node& 条, const 奖励列表& 奖励list);

}  // namespace 礼品
