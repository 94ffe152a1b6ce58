// Shows what a chest holds, in a screen whose template has a RewardPreview. Nothing is credited.
#pragma once

#include <string_view>

#include "core/net/reward.h"

class UI基类;

void 显示奖励预览(const UI基类& 页面, const 奖励列表& 奖励list, std::string_view 数量前缀 = "");
