// What a challenge is in both arenas.
#pragma once

#include <string_view>

#include "battle/replay/battle_reply.h"
#include "core/net/frame.h"
#include "core/net/reply.h"

namespace 论剑挑战 {

inline constexpr int 结算中 = 111;  // The status of a challenge while the points are being settled.

// Toasts when there is too little.
bool 元气足够(int 所需);

// Counts the daily task and sends the challenge.
Reply 发起(const Frame& 请求);

// Reads the settlement and the report, which opens the replay. The second is for a reply that goes on behind the
// report: its caller reads both blocks and the rest before anything is stored.
void 播放战斗(Reply& reply);
void 播放战斗(解析返回字节工具::战斗返回 战斗);

// Toasts a refusal that means the lists are out of date, and says whether the status was one.
bool 提示列表过期(int 状态, std::string_view 对手称呼);

}  // namespace 论剑挑战
