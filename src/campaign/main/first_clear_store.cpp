/*
 * Loads the zone's first-clear list and claims rewards from it. The list must have been fetched
 * before a claim, since 领取区服首通奖励 looks the chapter up there and fails if it is absent.
 */
#include "campaign/main/first_clear_store.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"

namespace 区服首通Data {
namespace {

constexpr int 已经领取 = 114, 无人通关 = 115;

首通奖励展示Data 读取首通(Reply& reply) {
  首通奖励展示Data 首通{reply.u8(), reply.text8()};
  // The claimed byte is read only for a chapter somebody has cleared; reading it for others would
  // shift every later entry.
  if (首通.已达成()) 首通.领取情况 = reply.u8() == 1;
  return 首通;
}

首通奖励展示Data& 通关副本ID获取区服首通data(int 副本ID) {
  const auto 首通 = std::ranges::find(首通奖励展示List, 副本ID, &首通奖励展示Data::关卡ID);
  if (首通 == 首通奖励展示List.end()) engine::fail("chapter {} has no first-clear entry", 副本ID);
  return *首通;
}

std::string_view 拒绝提示(int 原因) {
  if (原因 == 已经领取) return "该奖励已经领取过了";
  if (原因 == 无人通关) return "还没有玩家通关，暂时无法领取哦";
  return 领取失败提示;
}

bool 领取区服首通奖励返回处理(首通奖励展示Data& 首通, Reply reply) {
  if (!回复成功(reply, 拒绝提示(reply.status()))) return false;
  领取奖励(reply);
  首通.领取情况 = true;
  return true;
}

bool 领取区服首通奖励接口(首通奖励展示Data& 首通) {
  return 领取区服首通奖励返回处理(首通, 服务器请求C::提交byte(Frame(103, 45).i16(首通.关卡ID)));
}

}  // namespace

void 获取首通奖励列表接口() { 获取首通奖励列表返回处理(服务器请求C::提交byte(Frame(103, 44).u8(0))); }

void 获取首通奖励列表返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,读取信息未成功,请稍后重试!", 静默)) return;
  首通奖励展示List = reply.list(reply.u8(), 读取首通);
}

bool 领取区服首通奖励(int 副本ID) {
  auto& 首通 = 通关副本ID获取区服首通data(副本ID);
  // Borrows the server's refusal codes, so a local refusal reads the same as a remote one.
  if (!首通.可领取()) return 失败(拒绝提示(首通.领取情况 ? 已经领取 : 无人通关));
  return 领取区服首通奖励接口(首通);
}

}  // namespace 区服首通Data
