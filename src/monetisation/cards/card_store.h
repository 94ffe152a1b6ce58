// The state of the player's monthly and lifetime cards.
#pragma once

#include "core/net/reply.h"
#include "core/net/reward.h"

// Each 领取情况 is 1 once claimed. Only a read ever lowers one.
namespace 月卡数据 {

inline int 月卡剩余天数 = 0;
inline int 今日月卡奖励领取情况 = 0;
inline int 本月月卡礼包领取情况 = 0;
inline 奖励列表 每日奖励list;
inline 奖励列表 月卡礼包奖励list;

inline int 终身卡激活情况 = 0;  // 1: active.
inline int 终身卡首次奖励领取情况 = 0;
inline int 今日终身卡卡奖励领取情况 = 0;
inline 奖励列表 终身卡每日奖励list;
inline 奖励列表 终身卡礼包奖励list;

bool 向服务器读取资源();
bool 读取资源返回处理(Reply reply);

// Each toasts its refusal, or shows what it won.
void 领取每日月卡();
void 领取月卡礼包();
void 领取终身卡每日奖励();
void 领取终身卡激活奖励();

}  // namespace 月卡数据
