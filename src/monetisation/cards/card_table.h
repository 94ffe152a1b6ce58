// The rewards that the cards' page advertises.
#pragma once

#include "core/net/reward.h"

namespace 月卡配置 {

inline const 奖励列表 月卡每日奖励{{奖励类型::金叶子, 0, 100}, {奖励类型::道具, 4, 1}};
inline const 奖励列表 月卡礼包{{奖励类型::元宝, 0, 300}, {奖励类型::道具, 3, 100}};
inline const 奖励列表 终身卡每日奖励{{奖励类型::金叶子, 0, 150}, {奖励类型::道具, 5, 1}};
inline const 奖励列表 终身卡礼包{{奖励类型::元宝, 0, 980}, {奖励类型::道具, 30, 10}};

}  // namespace 月卡配置
