// The one service through which a feature grants a reward for watching an advertisement:
//
//   奖励C::调用奖励([this] { 广告看完返回(); }, 5);
//   奖励C::看完广告接口(5, 0, [this](Reply reply) { 广告确认接口返回(reply); });  // in 广告看完返回
#pragma once

#include <functional>

#include "core/net/reply.h"
#include "engine/time.h"

namespace 奖励C {

using 奖励helper = std::function<void()>;
using 奖励helper1 = std::function<void(Reply)>;

// What the video under way pays and calls when its window closes, its number, and when the last one started or was
// claimed, in real time.
inline 奖励helper 方法, 失败方法;
inline int 广告随机码 = 0;
inline engine::Seconds 上次视频结束time = -5s;

// Runs `h` once the video has been watched, and at once for the holder of a card. Within 30 seconds of the last
// video it only toasts. `f` runs when the video's window closes.
void 调用奖励(奖励helper h, int 广告类型, 奖励helper f = {});

// Claims the reward from the server. `h` gets the reply only if it is a success.
void 看完广告接口(int 类型, int 参数, 奖励helper1 h, int 参数2 = 0, int 参数3 = 0);

// Reads the VIP level and the 岚誉点 that many claims report, books them and tells the player.
void 领取岚誉点(Reply& reply);

// The same in two steps, for a claim whose reply must be read whole before anything is booked.
struct 岚誉点奖励 {
  int Vip等级 = 0;
  int 岚誉点 = 0;
};
岚誉点奖励 读取岚誉点(Reply& reply);
void 入账岚誉点(岚誉点奖励 奖励);

// What the advertising layer reports: the reward, and the closing of its window.
void 调用方法();
void 关闭窗口广告();

// The real time since the last start or claim.
engine::Seconds 观看视频点击间隔2();

}  // namespace 奖励C
