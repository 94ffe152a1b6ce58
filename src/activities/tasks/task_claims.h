// Claiming a finished task or a chest. Each shows and credits the reward, and is silent when the server refuses.
#pragma once

#include "lists/task_source.h"

namespace 每日任务Data {

enum class 周期 { 每日, 每周, 每月 };

bool 领取奖励接口(每日任务数据::运行data_& 任务);
bool 领取奖励返回处理(Reply reply, 每日任务数据::运行data_& 任务);

// Says why, and sends nothing, when the chest is taken or not yet earned.
bool 领取积分宝箱(周期 周期_, int 宝箱序号);

}  // namespace 每日任务Data
