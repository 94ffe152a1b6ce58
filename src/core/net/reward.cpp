#include "core/net/reward.h"

#include "core/net/reply.h"

奖励展示Data 解析返回字节工具::读取奖励(Reply& reply) { return {reply.u8(), reply.i16(), reply.i32()}; }

奖励列表 解析返回字节工具::通用奖励list返回处理(Reply& reply) {
  if (!reply.ok()) return {};
  return reply.list(reply.u8(), 读取奖励);
}
