// The requests that change what one lineup slot wears. Each blocks; on success it brings the slot's record, the
// items' wearer marks and the panel values up to date, and returns true. What to say of a failure is left to the
// screen.
#pragma once

#include <cstdint>

#include "battle/lineup/lineup_store.h"
#include "firstgen/equipment/local_equipment_table.h"

struct 装备newData;
class 真气运行Data;
namespace 武功Config {
struct 武功运行Data;
}

namespace 阵容请求 {

inline constexpr int 可换武功数 = 3;
inline constexpr int 真气槽位数 = 8;
inline constexpr int 闭关武功槽位 = 2;  // Seclusion opens it.

// The slot's field for that kind of piece.
std::int64_t& 所穿装备(int 位置, 装备品种 品种);

// Note on an owned item which slot wears it. An id that names none is ignored.
void 标记装备(std::int64_t 唯一ID, int 位置);
void 标记武功(std::int64_t 唯一ID, int 位置);

bool 判断其它槽位是否有相同武功(int 位置, int 武功ID, int 槽位);

bool 向服务器发送穿装备(int 位置, 装备品种 品种, 装备newData& 装备);
bool 向服务器发送卸下装备(int 位置, 装备品种 品种);

bool 向服务器发送穿武功(int 位置, int 槽位, 武功Config::武功运行Data& 武功);
bool 向服务器发送卸下武功(int 位置, int 槽位);

bool 向服务器获取当前阵容真气(int 位置);
bool 向服务器发送穿真气(int 位置, int 槽位, 真气运行Data& 真气);
bool 向服务器发送卸下真气(int 位置, int 槽位);

bool 向服务器发送穿令牌(int 位置, std::int64_t 令牌id);
bool 向服务器发送卸下令牌(int 位置);

// Gives the reply, since the screen tells a missing one from a refusal.
Reply 向服务器发送装武功秘诀(武功Config::武功运行Data& 武功, int 秘诀槽位, std::int64_t 秘诀id);

}  // namespace 阵容请求
