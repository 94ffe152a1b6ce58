/*
 * Decides whether a reward needs a video: a card holder's callback runs at once, while others must
 * be past the cooldown and watch first. The callbacks and the random code are shared by the whole
 * namespace, so a new start replaces those of the last one. A claim made through 看完广告接口 sends the
 * code drawn at the start.
 */
#include "monetisation/ads/rewarded_ads.h"

#include <utility>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/util/math_tools.h"
#include "engine/log.h"
#include "monetisation/ads/ad_player.h"
#include "monetisation/cards/card_store.h"
#include "shell/player/resources.h"

namespace 奖励C {
namespace {

constexpr engine::Seconds 冷却 = 30s;
constexpr int 领取被拒 = 101;

bool 免广告() { return 月卡数据::月卡剩余天数 > 0 || 月卡数据::终身卡激活情况 == 1; }

void 看广告测试返回处理(Reply reply, const 奖励helper1& 方法1) {
  // Only the status 领取被拒 is given a message of its own; other failing statuses pass 静默 there. The
  // callback is skipped on any failure.
  if (!回复成功(reply, 静默, reply.status() == 领取被拒 ? 领取失败提示 : 静默)) return;
  方法1(std::move(reply));
}

}  // namespace

void 调用奖励(奖励helper h, int /*广告类型*/, 奖励helper f) {
  // A refused start must leave the video under way its own callback and code.
  if (const auto 等待 = 冷却 - 观看视频点击间隔2(); !免广告() && 等待 > 0s) {
    return toast("训练师刚刚点过,请等待{}秒后再观看", engine::toInt(等待.count()));
  }
  // Drawn before the card check, because a card holder's claim sends a code too.
  广告随机码 = QRTM::数学工具::通用随机数(10000, 99999);
  方法 = std::move(h);
  失败方法 = std::move(f);
  engine::log("月卡剩余天数 : {}", 月卡数据::月卡剩余天数);
  engine::log("终身卡激活情况 : {}", 月卡数据::终身卡激活情况);
  if (免广告()) return 调用方法();

  // The cooldown runs from the start, and the claim restarts it: a video started at second 100 and
  // claimed at 105 allows the next at 135.
  上次视频结束time = engine::time::real();
  广告视频C::播放(广告随机码, {.奖励 = 调用方法, .关闭 = 关闭窗口广告});
  UIManager::instance->OpenUI_不关闭其他UI("广告遮挡");
}

void 领取岚誉点(Reply& reply) { 入账岚誉点(读取岚誉点(reply)); }

岚誉点奖励 读取岚誉点(Reply& reply) {
  const int Vip等级 = reply.u8();
  return {.Vip等级 = Vip等级, .岚誉点 = reply.u8()};
}

void 入账岚誉点(岚誉点奖励 奖励) {
  资源管理器::更新VIP(奖励.Vip等级);
  资源管理器::广告积分 += 奖励.岚誉点;
  toast("广告奖励领取成功，获得岚誉点:{}", 奖励.岚誉点);
}

void 看完广告接口(int 类型, int 参数, 奖励helper1 h, int 参数2, int 参数3) {
  上次视频结束time = engine::time::real();
  const auto 请求 = Frame(255, 87).u8(类型).i32(广告随机码).i16(参数).i16(参数2).i16(参数3).u8(0);
  看广告测试返回处理(服务器请求C::提交byte(请求), h);
}

void 调用方法() {
  // Emptied before the call, so one video pays once, and a callback that starts another does not
  // have its new 方法 wiped.
  if (const auto 待领 = std::exchange(方法, {})) 待领();
}

void 关闭窗口广告() {
  // Runs a copy, as the callback may itself assign 失败方法 by starting another video.
  if (const auto 关闭 = 失败方法) 关闭();
}

engine::Seconds 观看视频点击间隔2() { return engine::time::real() - 上次视频结束time; }

}  // namespace 奖励C
