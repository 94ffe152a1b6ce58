// How the first generation's server screens talk: every request is one of two frames of command 101, which carry
// no sub-command, and every reply is read at fixed offsets from its first byte.
//
//   bool 翻牌子返回处理(Reply reply) {
//     if (!旧版请求::够长(reply, 1, "翻牌子失败!")) return false;
//     ...
//   }
//   翻牌子返回处理(旧版请求::提交(旧版请求::参数帧(index)));
#pragma once

#include <string_view>

#include "core/net/frame.h"
#include "core/net/reply.h"

namespace 旧版请求 {

inline constexpr int 命令 = 101;

// 101, the account number, 0: ten bytes, the same for every screen and action of one account.
Frame 普通帧();

// 101, the account number, the argument's low byte, 0.
Frame 参数帧(int 参数);

// Through the gateway, blocking for the whole exchange.
Reply 提交(const Frame& 帧);

// True when the reply holds its layout's `长度` bytes. A shorter one, the gateway's single zero byte after its notices
// among them, counts as no reply at all: `提示` is toasted and nothing may be stored.
bool 够长(const Reply& reply, int 长度, std::string_view 提示);

// A reply byte packs three small counts into its decimal digits.
constexpr int 个位(int b) { return b % 10; }
constexpr int 十位(int b) { return b / 10 % 10; }
constexpr int 百位(int b) { return b / 100; }

// The byte at `偏移` and the unsigned little-endian integers there, kept with the same bits.
int 字节(Reply& reply, int 偏移);
int 整数(Reply& reply, int 偏移);
std::int64_t 长整数(Reply& reply, int 偏移);

}  // namespace 旧版请求
