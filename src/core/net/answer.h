// How a handler takes its reply: one opening for every failure, and one way to claim a reward list.
//
//   bool 鱼塘数据::垂钓返回处理(Reply reply) {
//     if (!回复成功(reply)) return false;                      // toasts "网络波动,请稍后重试!"
//     ...
//   }
//   if (!回复成功(reply, "网络波动,购买未成功,请稍后重试!")) return;  // the handler's own text
//   if (!回复成功(reply, 静默)) return false;                 // a refusal that says nothing
//   if (!回复成功(reply, "读取失败!", 静默)) return false;     // says something only when no reply came
//   if (!有回复(reply)) return false;                         // the handler reads a refusal's status itself
//   if (reply.status() == 体力不足) return 失败("体力不足");
//   if (auto reply = 成功回复(请求, "开启失败!")) 读取(*reply);  // a sender with nothing to say but its failure
//
// Each of them returns false, so that a handler of any return type opens the same way.
#pragma once

#include <optional>
#include <string_view>

#include "core/net/frame.h"
#include "core/net/reply.h"
#include "core/net/reward.h"

inline constexpr std::string_view 网络波动提示 = "网络波动,请稍后重试!";
inline constexpr std::string_view 领取失败提示 = "网络波动,领取奖励未成功,请稍后重试!";
// For a handler that stays silent when it fails.
inline constexpr std::string_view 静默{};

// Toasts `提示` (nothing when it is empty) and returns false.
bool 失败(std::string_view 提示);

// 失败(网络波动提示).
bool 网络波动();

// True for a success; otherwise 失败(提示).
bool 回复成功(const Reply& reply, std::string_view 提示 = 网络波动提示);

// The same with a text for no reply and another for a refusal.
bool 回复成功(const Reply& reply, std::string_view 无回复提示, std::string_view 拒绝提示);

// True for any reply, refused or not; false, with 失败(提示), when none came.
bool 有回复(const Reply& reply, std::string_view 提示 = 网络波动提示);

// Sends `请求`: the reply when it is a success; otherwise nothing, with 失败(提示).
std::optional<Reply> 成功回复(const Frame& 请求, std::string_view 提示 = 网络波动提示);

// The reward list at the cursor of a success, read whole, then credited and shown. Since it credits, it is the
// handler's last read: a reply with fields behind its list is read with 通用奖励list返回处理, and the list shown with
// 通用奖励弹出 once everything is read.
奖励列表 领取奖励(Reply& reply);

// Sends a claim and, on its success, 领取奖励; otherwise 失败(提示). True when the rewards were credited.
bool 领取奖励(const Frame& 请求, std::string_view 提示 = 领取失败提示);
