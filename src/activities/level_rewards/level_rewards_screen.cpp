/*
 * Reads which level gifts are claimed, draws one row per milestone, and claims a gift on request.
 * Every row's look derives from 奖励领取情况 and the player's level, so a successful claim updates those
 * flags and redraws. A failed read still draws, from the flags already held.
 */
#include "activities/level_rewards/level_rewards_screen.h"

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "shell/player/resources.h"

void 升级奖励C::created() {
  UI基类::created();
  operation("领取奖励方法", [this](int 序号) { 领取奖励方法(序号); });
}

void 升级奖励C::数据填充() {
  向服务器读取升级奖励信息();
  刷新页面数据();
}

void 升级奖励C::向服务器读取升级奖励信息() {
  const 奇遇状态::加载期间 加载中;
  升级奖励信息返回处理(服务器请求C::提交byte(Frame(255, 14).u8(0)));
}

bool 升级奖励C::升级奖励信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // Filled apart and stored only once all nineteen bytes are read, in the order of 领取所需等级.
  decltype(奖励领取情况) 领取情况{};
  for (int& 情况 : 领取情况) 情况 = reply.u8();
  奖励领取情况 = 领取情况;
  return true;
}

void 升级奖励C::领取奖励方法(int 序号) {
  if (奖励领取情况.at(序号) >= 1) return toast("奖励已领取");
  if (资源管理器::等级 < 领取所需等级.at(序号)) return toast("未达到要求等级，无法领取");
  // Kept because the claim's reply does not say which gift it answers for.
  领取序号 = 序号;
  领取奖励接口();
}

void 升级奖励C::领取奖励接口() { 领取奖励返回处理(服务器请求C::提交byte(Frame(255, 15).u8(领取序号).u8(0))); }

bool 升级奖励C::领取奖励返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return false;
  const auto 元宝 = reply.u32();

  toast("领取成功!");
  奖励领取情况.at(领取序号) = 1;
  资源管理器::更新元宝(static_cast<int>(元宝));
  刷新页面数据();
  return true;
}

void 升级奖励C::刷新页面数据() const {
  const auto 行们 = panel("领奖父物体");
  for (int i = 0; i < engine::count(领取所需等级); ++i) {
    const auto 行 = 行们.child(i);
    const bool 已领 = 奖励领取情况.at(i) >= 1;
    行.child("已领取").show(已领);
    行.child("领取奖励").show(!已领 && 资源管理器::等级 >= 领取所需等级.at(i));
  }
}
