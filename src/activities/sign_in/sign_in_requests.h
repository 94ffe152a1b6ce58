// Signing in. Each request that succeeds updates the store, and shows and credits its rewards.
#pragma once

namespace 签到数据 {

inline constexpr int 补签花费 = 50;

bool 有可补签的日期();

bool 请求签到();
bool 请求补签();
bool 请求豪华签到();

}  // namespace 签到数据
