/*
 * Reads reward records from a reply and multiplies a reward for repeated exchanges.
 */
#include "core/net/reward.h"

#include <algorithm>

#include "core/net/reply.h"

奖励列表 多次所得(const 奖励展示Data& 奖励, int 次数) {
  if (奖励.类型() == 奖励类型::武功秘诀) return 奖励列表(std::max(0, 次数), 奖励);
  return {{奖励.奖励类型, 奖励.奖励id, 奖励.奖励num * 次数}};
}

// Braces fix the reading order from left to right, which the wire layout needs.
奖励展示Data 解析返回字节工具::读取奖励(Reply& reply) { return {reply.u8(), reply.i16(), reply.i32()}; }

奖励列表 解析返回字节工具::通用奖励list返回处理(Reply& reply) {
  if (!reply.ok()) return {};
  return reply.list(reply.u8(), 读取奖励);
}
