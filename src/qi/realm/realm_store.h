// The sect master's realm training, as the server keeps it, and the rules that move it on between reads.
//
// Progress grows with the minutes since the level's training started, with breaths and with pills. The server only
// tells when the training started; the client counts the rest.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/net/reply.h"

namespace 境界修炼 {

inline constexpr int 未开始 = 0, 练功中 = 1, 进度已满 = 2;
inline constexpr int 吐纳次数上限 = 10;

inline int 练功状态 = 未开始;
inline std::int64_t 练功开始时间戳 = 0;  // Seconds of the corrected clock.
inline int 吃药增加进度 = 0;
inline int 当前等级吐纳次数 = 0;
inline int 今日吃药次数 = 0;
inline int 练功大境界 = 0;
inline int 练功前中后期 = 0;  // 0 前期, 1 中期, 2 后期
inline int 练功等级 = 1;      // 一重 to 九重
inline int 已收取功力个数 = 0;
inline int 当前进度 = 0;
inline int 升级所需进度 = 0;
inline int 每分钟提升进度 = 10;

// 血量, 攻击, 防御, 内力, 暴击, 防暴, 命中, 闪避, 格挡, 破招.
inline std::array<int, 10> 加成ary{};

inline constexpr std::array<const char*, 11> 大境界名Ary{"炼气", "筑基", "结丹", "元婴", "化神", "返虚",
                                                         "合体", "大乘", "真仙", "金仙", "道祖"};

int 获取升级所需进度(int 大境界, int 前中后期, int 等级);
int 吐纳增加进度(int 大境界, int 前中后期, int 等级);
std::string 获取境界名(int 大境界, int 前中后期, int 等级);

// From the clock; at the requirement it stops there, and the training waits to be raised.
// True when this call brought it to the requirement.
bool 计算当前进度();

// The power points that may be collected at the current progress.
int 可收取功力个数();

// Each toasts its own failure and changes nothing then.
bool 向服务器读取资源信息();  // Silent on a refusal.
bool 开始练功接口();
bool 提升境界接口();
bool 收取功力接口();  // Credits the new 功力 total.
bool 吐纳接口();

bool 练功资源返回处理(Reply reply);
bool 开始练功返回处理(Reply reply);
bool 提升境界返回处理(Reply reply);
bool 收取功力返回处理(Reply reply);
bool 吐纳返回处理(Reply reply);

}  // namespace 境界修炼
