// The operator's frames: command 100, the account number, a sub-command, and the arguments of each grant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/frame.h"
#include "core/net/reward.h"

namespace 后台帧 {

inline constexpr int 命令 = 100;
inline constexpr std::size_t 传书长度 = 1011;

// The account's digits followed by the zone in at least three digits. Nothing for a text that is not a number, and
// for a zone above 999, which would run into the account's digits and name another player.
std::optional<std::int64_t> 账号号码(const std::string& 账号, const std::string& 区服);

// Zero behind the sub-command up to the frame's length.
Frame 操作帧(std::int64_t 账号, int 子命令, std::size_t 长度);

// Nothing when the text or the list does not fit the letter's bytes, or an id does not fit its 16 bits.
std::optional<Frame> 传书帧(std::int64_t 账号, const 奖励列表& 奖励list, const std::string& 文字);

// Each reward on a line of its own: its name and, with no separator, its count; a manual counts as "1".
std::string 奖励行(const 奖励列表& 奖励list);

// An id that goes on the wire whole.
bool 可发送ID(int id);

}  // namespace 后台帧
