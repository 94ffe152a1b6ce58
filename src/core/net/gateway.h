// The road of every request to the game server and of its reply.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "core/net/answer.h"
#include "core/net/frame.h"
#include "core/net/reply.h"

namespace 服务器请求C {

enum class 游戏 { Ardelin, Bexmoor, Corvayne };

inline constexpr std::array<std::string_view, 3> 包名{"com.tolvy.qvd", "com.tolvy.bxm", "com.tolvy.crvy"};
inline constexpr std::array<std::string_view, 3> 游戏名{"Ardelin", "Bexmoor", "Dremaunt"};
inline constexpr 游戏 当前游戏 = 游戏::Corvayne;
inline constexpr std::string_view 版本号 = "0856B6E";

// From the reply to entering the game; 0 before.
inline int token = 0;

// Raised when a reply says that the account's data is abnormal, on whichever thread asked. The loader takes it down.
inline std::atomic<bool> 账号异常 = false;

// Blocks for the whole exchange and never throws. After any failure the reply is missing; after a notice (another
// device, an old version, maintenance) it is a single zero byte.
Reply 提交byte(const Frame& 请求);

// The same with another server, for the operator's tools.
Reply 提交byte(const Frame& 请求, const std::string& 地址);

// For the driver: told before every exchange, and after it with the reply as the server sent it.
inline std::function<void()> beforeExchange;
inline std::function<void(const Frame&, const Reply&)> onExchange;

}  // namespace 服务器请求C
