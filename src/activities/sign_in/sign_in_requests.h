// Signing in. Each request that succeeds updates the store, and shows and credits its rewards.
#pragma once

#include "core/net/reply.h"

namespace 签到数据 {

inline constexpr int 补签花费 = 50;

bool 有可补签的日期();

bool 请求签到();
bool 请求补签();
bool 请求豪华签到();

bool 签到返回处理(Reply reply);
bool 补签返回处理(Reply reply);
bool 豪华签到返回处理(Reply reply);

}  // namespace 签到数据
