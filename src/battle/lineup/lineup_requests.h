// The requests that change who stands where. Each blocks and, on success, brings the stores up to date.
// What to say of a failure is left to the screen.
#pragma once

#include <array>
#include <vector>

namespace 阵容请求 {

inline constexpr int 出战位数 = 6;  // The store's seventh slot never fights.
inline constexpr int 七星令 = 61;   // A bag item.
inline constexpr int 阳七星系数上限 = 50;

enum class 结果 { 无回复, 被拒绝, 成功, 已互换 };  // Only a join can end in two slots changing places.

// Without 接受互换, an answer that two slots have changed places counts as a refusal.
结果 向服务器发送上阵弟子(int 弟子ID, int 位置, bool 接受互换 = true);
结果 向服务器发送下阵(int 位置);

// For each slot, the position that its disciple and gear move to.
结果 向服务器发送布阵(const std::array<int, 出战位数>& 新位置);
结果 向服务器发送阵容换位(int 甲, int 乙);

// After these two the screen paints from the reply, and only then calls 阵容数据::变阵处理, which makes it stale.
结果 向服务器发送阳七星上阵弟子(int 弟子ID, int 位置);
结果 向服务器发送阴七星上阵弟子(int 弟子ID, int 位置);

// The server picks the slot. These and strengthening are paid in 七星令.
结果 向服务器发送解锁阳七星();
结果 向服务器发送解锁阴七星();
结果 向服务器发送强化阳七星(int 位置);

结果 解锁经验位功能接口();
结果 设置经验位接口(const std::vector<int>& 序号);  // Six codes.

}  // namespace 阵容请求
