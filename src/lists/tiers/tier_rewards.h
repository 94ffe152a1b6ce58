// The line of rewards that a tier row shows: "碧玉1000个、灵兽经验卷5本", a manual with "秘诀" after it.
#pragma once

#include <string>

#include "core/net/reward.h"

std::string 档位奖励内容(const 奖励列表& 奖励list);
