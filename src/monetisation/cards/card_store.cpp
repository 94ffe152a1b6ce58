/*
 * Keeps the state of both cards. A read replaces all of it, while a claim is first checked against
 * it, then sent, and on success sets its own flag to 1.
 */
#include "monetisation/cards/card_store.h"

#include <tuple>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "monetisation/purchase/gifts.h"

namespace 月卡数据 {
namespace {

// 领取情况 is a reference to the caller's flag. It changes only on success, so a failed claim can be
// tried again.
void 领取月卡奖励(int 子命令, int& 领取情况, std::string_view 已领取提示) {
  if (领取情况 == 1) toast("{}", 已领取提示);
  else if (月卡剩余天数 <= 0) toast("请发电月卡后领取");
  else if (领取奖励(Frame(255, 子命令).u8(0))) 领取情况 = 1;
}

void 领取终身卡奖励(int 子命令, int& 领取情况, std::string_view 已领取提示) {
  if (领取情况 == 1) toast("{}", 已领取提示);
  else if (终身卡激活情况 == 0) toast("请发电终身卡后领取");
  else if (领取奖励(Frame(255, 子命令).u8(0))) 领取情况 = 1;
}

}  // namespace

bool 向服务器读取资源() { return 读取资源返回处理(服务器请求C::提交byte(Frame(255, 89).u8(0))); }

bool 读取资源返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,请稍后重试!!", 网络波动提示)) return false;
  const auto 奖励 = [&] { return 解析返回字节工具::通用奖励list返回处理(reply); };
  // Braces evaluate their items from left to right, which keeps the reads in the order of the
  // reply; parentheses would not promise that.
  const std::tuple 月卡{reply.i32(), reply.u8(), reply.u8(), 奖励(), 奖励()};
  // The first-time flag comes before today's here, while the monthly card has today's first. The
  // std::tie lists below must follow the same orders.
  const std::tuple 终身卡{reply.u8(), reply.u8(), reply.u8(), 奖励(), 奖励()};

  // Assigned only after both cards have been read, so the state changes as a whole.
  std::tie(月卡剩余天数, 今日月卡奖励领取情况, 本月月卡礼包领取情况, 每日奖励list, 月卡礼包奖励list) = 月卡;
  std::tie(终身卡激活情况, 终身卡首次奖励领取情况, 今日终身卡卡奖励领取情况, 终身卡每日奖励list, 终身卡礼包奖励list) =
      终身卡;
  return true;
}

void 领取每日月卡() { 领取月卡奖励(90, 今日月卡奖励领取情况, "今日奖励已领取"); }
void 领取月卡礼包() { 领取月卡奖励(91, 本月月卡礼包领取情况, "本月礼包已领取"); }
void 领取终身卡每日奖励() { 领取终身卡奖励(197, 今日终身卡卡奖励领取情况, "今日奖励已领取"); }
void 领取终身卡激活奖励() { 领取终身卡奖励(198, 终身卡首次奖励领取情况, "终身奖励已领取，无法重复领取"); }

}  // namespace 月卡数据
