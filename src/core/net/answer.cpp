/*
 * Turns failed replies into a toast and a false result, and successful ones into rewards. The
 * checks all end in 失败, whose constant false lets them join it with a plain "or".
 */
#include "core/net/answer.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"

bool 失败(std::string_view 提示) {
  if (!提示.empty()) UIManager::instance->弹窗提示(std::string(提示));
  return false;
}

bool 网络波动() { return 失败(网络波动提示); }

bool 回复成功(const Reply& reply, std::string_view 提示) { return 回复成功(reply, 提示, 提示); }

bool 回复成功(const Reply& reply, std::string_view 无回复提示, std::string_view 拒绝提示) {
  // A gateway notice is a zero byte, not a missing reply, so it gets the refusal text.
  return reply.ok() || 失败(reply.missing() ? 无回复提示 : 拒绝提示);
}

bool 有回复(const Reply& reply, std::string_view 提示) { return !reply.missing() || 失败(提示); }

std::optional<Reply> 成功回复(const Frame& 请求, std::string_view 提示) {
  auto reply = 服务器请求C::提交byte(请求);
  if (!回复成功(reply, 提示)) return std::nullopt;
  return reply;
}

奖励列表 领取奖励(Reply& reply) {
  auto 奖励list = 解析返回字节工具::通用奖励list返回处理(reply);
  UIManager::instance->通用奖励弹出(奖励list);
  return 奖励list;
}

bool 领取奖励(const Frame& 请求, std::string_view 提示) {
  auto reply = 成功回复(请求, 提示);
  // An empty list still counts as a successful claim.
  if (reply) 领取奖励(*reply);
  return reply.has_value();
}
