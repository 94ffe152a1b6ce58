#include "monetisation/cards/card_store.h"

#include <tuple>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"

namespace 月卡数据 {

bool 向服务器读取资源() { return 读取资源返回处理(服务器请求C::提交byte(Frame(255, 89).u8(0))); }

bool 读取资源返回处理(Reply reply) {
  if (reply.missing()) {
    toast("网络波动,请稍后重试!!");
    return false;
  }
  if (!reply.ok()) return 网络波动();
  const auto 奖励 = [&] { return 解析返回字节工具::通用奖励list返回处理(reply); };
  const std::tuple 月卡{reply.i32(), reply.u8(), reply.u8(), 奖励(), 奖励()};
  const std::tuple 终身卡{reply.u8(), reply.u8(), reply.u8(), 奖励(), 奖励()};

  std::tie(月卡剩余天数, 今日月卡奖励领取情况, 本月月卡礼包领取情况, 每日奖励list, 月卡礼包奖励list) = 月卡;
  std::tie(终身卡激活情况, 终身卡首次奖励领取情况, 今日终身卡卡奖励领取情况, 终身卡每日奖励list, 终身卡礼包奖励list) =
      终身卡;
  return true;
}

}  // namespace 月卡数据
