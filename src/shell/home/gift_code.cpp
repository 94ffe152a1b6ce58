/*
 * Sends a gift code to the server and, if it is accepted, pops up the rewards read from the reply.
 * An empty code is refused before any request.
 */
#include "shell/home/gift_code.h"

#include "core/deployment.h"
#include "core/net/gateway.h"
#include "core/net/reward.h"
#include "core/ui/ui_manager.h"
#include "shell/player/resources.h"

namespace {

bool 兑换码返回处理(Reply reply, const std::string& 兑换码) {
  if (!回复成功(reply, "兑换码无效")) return false;
  const auto 奖励 = reply.list(reply.i16(), 解析返回字节工具::读取奖励);

  toast("兑换码成功");
  UIManager::instance->通用奖励弹出(奖励);
  // Redeeming the configured code also sets this flag in the resource store.
  if (兑换码 == deployment.mysteryCode) 资源管理器::领取过神秘码 = 1;
  return true;
}

}  // namespace

bool 兑换礼包码(const std::string& 兑换码) {
  if (兑换码.empty()) {
    toast("兑换码不能为空");
    return false;
  }
  return 兑换码返回处理(服务器请求C::提交byte(Frame(229).text32(兑换码)), 兑换码);
}
